/*
 * Converts between the stored ltems number and a speed button's glyph layout in both directions;
 * the two switches are inverses of each other.
 */
#include "loader/glyph_layout.h"

std::optional<SpeedButton::Layout> glyphLayoutOf(int ltems)
{
    switch (ltems) {
    case 0:
        return SpeedButton::GlyphBottom;
    case 1:
        return SpeedButton::GlyphLeft;
    case 2:
        return SpeedButton::GlyphRight;
    case 3:
        return SpeedButton::GlyphTop;
    default:
        return std::nullopt;
    }
}

int layoutIndex(SpeedButton::Layout layout)
{
    switch (layout) {
    case SpeedButton::GlyphBottom:
        return 0;
    case SpeedButton::GlyphLeft:
        return 1;
    case SpeedButton::GlyphRight:
        return 2;
    case SpeedButton::GlyphTop:
        return 3;
    }
    // Reached only by a value outside the four layouts, which falls back to 1, glyph left.
    return 1;
}
