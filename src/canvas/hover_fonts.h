#pragma once

#include "model/font_keys.h"
#include "platform/font_def.h"

// An element's font as its nine keys give it (a title's normal or hover font, a main button's
// normal font), applied in the system's order:
// character set (its low 8 bits), colour, height, face (an empty name keeps the face), size
// (set after the height, so the size decides the height), then bold, italic, underline and
// strike-out, each put on or taken off as its flag says.
FontDef fontWithKeys(FontDef font, const FontKeys& keys);

// The nine keys that describe a font as it is set: its size in points stands beside its height.
FontKeys fontKeysOf(const FontDef& font);
