#pragma once

#include "model/font_keys.h"
#include "platform/font_def.h"

// The nine font keys of a font as the font commands store it, the size taken from its height.
FontKeys fontKeysOf(const FontDef& font);
// The font a deleted element reads back from its reset keys: character set, colour, height,
// face and size, with no style left.
FontDef fontReadBack(FontDef font, const FontKeys& keys);
