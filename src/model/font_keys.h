#pragma once

#include "model/section_reader.h"

// The nine font keys of an element section: "font.charset", "font.color", "font.height",
// "font.name", "font.size" and the style flags "font.style.fsbold", "font.style.fsitalic",
// "font.style.fsunderline", "font.style.fsstrikeout". The same keys with the suffix "2" hold an
// element's second font (the click font of main buttons, the hover font of titles).
struct FontKeys {
    int charset = 0;
    int color = 0;   // a colour value
    int height = 0;  // pixels, negative for the character height
    QString name;    // empty: the font's face is left as it is
    int size = 0;    // points; applied after the height, so it decides the height
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontKeys&) const = default;
};

namespace fontkeys {
inline QString charset(const QString& suffix = {})
{
    return QStringLiteral("font.charset") + suffix;
}
inline QString color(const QString& suffix = {})
{
    return QStringLiteral("font.color") + suffix;
}
inline QString height(const QString& suffix = {})
{
    return QStringLiteral("font.height") + suffix;
}
inline QString name(const QString& suffix = {})
{
    return QStringLiteral("font.name") + suffix;
}
inline QString size(const QString& suffix = {})
{
    return QStringLiteral("font.size") + suffix;
}
inline QString bold(const QString& suffix = {})
{
    return QStringLiteral("font.style.fsbold") + suffix;
}
inline QString italic(const QString& suffix = {})
{
    return QStringLiteral("font.style.fsitalic") + suffix;
}
inline QString underline(const QString& suffix = {})
{
    return QStringLiteral("font.style.fsunderline") + suffix;
}
inline QString strikeOut(const QString& suffix = {})
{
    return QStringLiteral("font.style.fsstrikeout") + suffix;
}
}  // namespace fontkeys

// Reads one font of a section. Missing integers read 0, a missing name empty and missing flags
// off; missingSize is the size of a font without "font.size" (the loader reads 0, the hover
// handlers 8).
FontKeys readFontKeys(const SectionReader& section, const QString& suffix = {}, int missingSize = 0);
// Writes the nine keys in the system's order: charset, colour, height, name, size, then the
// four style flags as 1 or 0.
void writeFontKeys(SectionWriter& section, const FontKeys& font, const QString& suffix = {});

// The normal font of a reset element section: "宋体", 10 points, character set 1, no style, in
// the colour given.
FontKeys resetFontKeys(int color, int height);
