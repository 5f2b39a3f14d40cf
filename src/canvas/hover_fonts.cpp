/*
 * Converts between FontDef and FontKeys. fontWithKeys applies the shared keys through withFontKeys
 * and then sets the four style flags directly; fontKeysOf reads all nine keys back from a font.
 */
#include "canvas/hover_fonts.h"

#include "loader/loader_fonts.h"

FontDef fontWithKeys(FontDef font, const FontKeys& keys)
{
    font = withFontKeys(font, keys);
    font.bold = keys.bold;
    font.italic = keys.italic;
    font.underline = keys.underline;
    font.strikeOut = keys.strikeOut;
    return font;
}

FontKeys fontKeysOf(const FontDef& font)
{
    FontKeys keys;
    keys.charset = font.charset;
    keys.color = font.color;
    keys.height = font.height;
    keys.name = font.name;
    keys.size = font.size();
    keys.bold = font.bold;
    keys.italic = font.italic;
    keys.underline = font.underline;
    keys.strikeOut = font.strikeOut;
    return keys;
}
