/*
 * Converts one element font between the nine font keys of a section and a FontKeys value, and
 * builds the font that a reset section gets. Each key name is the base key with the suffix
 * appended, so an empty suffix addresses the first font and "2" addresses the second.
 */
#include "model/font_keys.h"

FontKeys readFontKeys(const SectionReader& section, const QString& suffix, int missingSize)
{
    FontKeys font;
    font.bold = section.flag(fontkeys::bold(suffix));
    font.italic = section.flag(fontkeys::italic(suffix));
    font.underline = section.flag(fontkeys::underline(suffix));
    font.strikeOut = section.flag(fontkeys::strikeOut(suffix));
    font.charset = section.integer(fontkeys::charset(suffix), 0);
    font.color = section.integer(fontkeys::color(suffix), 0);
    font.height = section.integer(fontkeys::height(suffix), 0);
    font.name = section.text(fontkeys::name(suffix));
    // Only the size takes a default from the caller: with missingSize 8, a section without
    // "font.size" gives size 8, while charset, colour and height still read 0.
    font.size = section.integer(fontkeys::size(suffix), missingSize);
    return font;
}

void writeFontKeys(SectionWriter& section, const FontKeys& font, const QString& suffix)
{
    section.integer(fontkeys::charset(suffix), font.charset);
    section.integer(fontkeys::color(suffix), font.color);
    section.integer(fontkeys::height(suffix), font.height);
    section.text(fontkeys::name(suffix), font.name);
    section.integer(fontkeys::size(suffix), font.size);
    section.flag(fontkeys::bold(suffix), font.bold);
    section.flag(fontkeys::italic(suffix), font.italic);
    section.flag(fontkeys::underline(suffix), font.underline);
    section.flag(fontkeys::strikeOut(suffix), font.strikeOut);
}

FontKeys resetFontKeys(int color, int height)
{
    // The four style flags keep their false defaults, so a reset font is neither bold, italic,
    // underlined nor struck out.
    FontKeys font;
    font.charset = 1;
    font.color = color;
    font.height = height;
    font.name = QStringLiteral("宋体");
    font.size = 10;
    return font;
}
