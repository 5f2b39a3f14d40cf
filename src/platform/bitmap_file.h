#pragma once

#include "platform/picture.h"

#include <QString>

// Loads a file as the system loads a button's glyph: as a Windows bitmap, whatever its name
// says. An empty file gives an empty picture (the button then shows no glyph). A file that
// cannot be read or does not hold a bitmap throws PlatformError with a clear message.
Picture loadBitmapFile(const QString& path);
