#pragma once

#include "platform/font_def.h"

#include <optional>

class QWidget;

// The system's font dialog on Qt's own font chooser, with the colour choice of the system's
// effects group beside it. The chooser can only show installed faces and point sizes, so what
// the user leaves as it was shown (face, size, bold and italic) comes back as stored; the
// character set and, unless another colour is picked, the colour value (a system colour too)
// stay as they were. nullopt when cancelled.
std::optional<FontDef> runFontDialog(const FontDef& initial, QWidget* parent);
