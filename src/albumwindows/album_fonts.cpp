#include "albumwindows/album_fonts.h"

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
