#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <limits>

// Loads a file as the system loads a button's glyph: as a Windows bitmap, whatever its name
// says. An empty file gives an empty picture (the button then shows no glyph). A file that
// cannot be read or does not hold a whole bitmap throws PlatformError with a clear message.
Picture loadBitmapFile(const QString& path);

// The picture of a Windows bitmap file's bytes. Bytes that are no bitmap, that end before the
// pixels their headers promise (a file cut short, which would otherwise show as garbage), or
// that do not decode throw PlatformError naming the path.
QImage decodeBitmapFile(const QString& path, QByteArray bytes);

// The size in bytes a bitmap file must have by its headers: the offset of its pixels plus the
// rows its width, height and bits per pixel make, or plus the compressed size the header states
// (for runs of pixels, at least two bytes for every 255 pixels of the picture).
// 0 when the headers do not tell; the size of the headers themselves when they are cut short;
// kBeyondAnyFile when the headers claim more than any file can hold.
inline constexpr qint64 kBeyondAnyFile = std::numeric_limits<qint64>::max();
qint64 bitmapFileNeededSize(const QByteArray& bytes);
