#pragma once

#include "model/font_keys.h"
#include "platform/font_def.h"

// The font steps of the loader's templates. Styles are only ever added: a flag that is off
// removes nothing. The character set keeps its low 8 bits; an empty name leaves the face; the
// size comes last and so decides the height (a missing size gives height 0).
FontDef withStylesAdded(FontDef font, const FontKeys& keys);
FontDef withFontKeys(FontDef font, const FontKeys& keys);
