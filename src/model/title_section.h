#pragma once

#include "model/font_keys.h"

#include <QString>

// The title section: the keys of every title element's section, the main window's 49 labels and
// the about window's home-page and e-mail labels. "visible" is a word flag; "autosize" and
// "transparent" are number flags; "color" is the background colour, painted while the title is
// not transparent; the normal font is read by the loader, the hover font (suffix "2") by the
// title's own mouse handling.
namespace titlekeys {
inline const QString visible = QStringLiteral("visible");
inline const QString top = QStringLiteral("top");
inline const QString left = QStringLiteral("left");
inline const QString height = QStringLiteral("height");
inline const QString width = QStringLiteral("width");
inline const QString caption = QStringLiteral("caption");
inline const QString color = QStringLiteral("color");
inline const QString transparent = QStringLiteral("transparent");
inline const QString autosize = QStringLiteral("autosize");
inline const QString cursor = QStringLiteral("cursor");
inline const QString sound = QStringLiteral("sound");
inline const QString line = QStringLiteral("line");
}  // namespace titlekeys

// The background colour every title starts with and is reset to: sky blue.
inline constexpr int kTitleSkyBlue = 0xF0CAA6;

struct TitleSection {
    QString visible;
    int top = 0;
    int left = 0;
    int height = 40;
    int width = 80;
    QString caption;
    int color = 0;
    bool transparent = false;
    bool autosize = false;
    int cursor = 0;
    QString sound;
    FontKeys font;
    FontKeys hoverFont;
    QString line;

    bool operator==(const TitleSection&) const = default;
};

// Reads a title section with the loader's defaults: 40 x 80 (page titles "pagelabel1" ..
// "pagelabel4" 13 x 50) at 0, 0, every other integer 0, texts empty, flags off. The hover font
// reads a missing size as 8, as the hover does.
TitleSection readTitleSection(const IniFile& ini, const QString& section);

// The reset section of a title, as its delete writes it: "visible" "false", 0, 0, the title's
// own caption, size and auto-size, sky blue, not transparent, cursor 0, no sound, "宋体" 10 points
// in the system colour 0x80000020 for both fonts, and for the home-page and e-mail titles the
// default address.
TitleSection titleResetSection(const QString& section);

// The section of a main or sub title as the palette's add writes it: the reset section, with
// the caption "Slabel1" .. "Slabel10" for main titles, "Label1" for the first sub title and
// the section name itself ("label2" .. "label20") for the others.
TitleSection titleAddSection(const QString& section);

// Writes every key of the section in the order of its reset section; withPlacement false leaves
// out "visible", "top" and "left".
void writeTitleSection(IniFile& ini, const QString& section, const TitleSection& values, bool withPlacement = true);
