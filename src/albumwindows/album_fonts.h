#pragma once

#include "canvas/hover_fonts.h"
#include "model/font_keys.h"
#include "platform/font_def.h"

// The font a deleted element reads back from its reset keys: character set, colour, height,
// face and size, with no style left.
FontDef fontReadBack(FontDef font, const FontKeys& keys);
