/*
 * Copies the stored keys onto the font, keeping only the charset's low byte, and clears all four
 * style flags.
 */
#include "albumwindows/album_fonts.h"

FontDef fontReadBack(FontDef font, const FontKeys& keys)
{
    font.charset = keys.charset & 0xFF;
    font.color = keys.color;
    font.height = keys.height;
    font.name = keys.name;
    font.setSize(keys.size);
    font.bold = font.italic = font.underline = font.strikeOut = false;
    return font;
}
