#pragma once

#include "platform/controls/speed_button.h"

#include <optional>

// A button's "ltems" places its glyph: 0 below the caption, 1 left of it, 2 right of it, 3 above
// it. The general settings dialog's "方式：" list has its rows in that order.

// The glyph place of an "ltems"; none for a number that names no place, which leaves the
// button's place as it is.
std::optional<SpeedButton::Layout> glyphLayoutOf(int ltems);

// The "ltems" of a glyph place: the row of the dialog's list that shows it.
int layoutIndex(SpeedButton::Layout layout);
