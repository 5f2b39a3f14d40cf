/*
 * Each step takes a font by value and returns the changed copy, so the steps nest as
 * withFontKeys(withStylesAdded(f, k), k). Styles merge with OR, and the other keys overwrite the
 * font's values.
 */
#include "loader/loader_fonts.h"

FontDef withStylesAdded(FontDef font, const FontKeys& keys)
{
    font.bold = font.bold || keys.bold;
    font.italic = font.italic || keys.italic;
    font.underline = font.underline || keys.underline;
    font.strikeOut = font.strikeOut || keys.strikeOut;
    return font;
}

FontDef withFontKeys(FontDef font, const FontKeys& keys)
{
    font.charset = keys.charset & 0xFF;
    font.color = keys.color;
    font.height = keys.height;
    if (!keys.name.isEmpty())
        font.name = keys.name;
    font.setSize(keys.size);
    return font;
}
