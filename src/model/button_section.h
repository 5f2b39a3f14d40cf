#pragma once

#include "model/font_keys.h"

#include <QString>

// The button section: the keys of every button element's section, of the main window's 48
// buttons and of the buttons of the system-settings and about windows. "visible" is a word flag;
// "flat" and the style flags are number flags; "picture" is the path of a bitmap relative to the
// base folder, or "false" for none; "ltems" places the glyph: 0 below the caption, 1 left of
// it, 2 right of it, 3 above it.
namespace buttonkeys {
inline const QString visible = QStringLiteral("visible");
inline const QString top = QStringLiteral("top");
inline const QString left = QStringLiteral("left");
inline const QString height = QStringLiteral("height");
inline const QString width = QStringLiteral("width");
inline const QString caption = QStringLiteral("caption");
inline const QString caption2 = QStringLiteral("caption2");  // the switches' second caption
inline const QString picture = QStringLiteral("picture");
inline const QString flat = QStringLiteral("flat");
inline const QString cursor = QStringLiteral("cursor");
inline const QString sound = QStringLiteral("sound");
inline const QString ltems = QStringLiteral("ltems");
inline const QString line = QStringLiteral("line");  // "htm", "mail", "ok", "ok2"
}  // namespace buttonkeys

struct ButtonSection {
    QString visible;
    int top = 0;
    int left = 0;
    int height = 40;
    int width = 80;
    QString caption;
    QString caption2;
    QString picture;
    bool flat = false;
    int cursor = 0;
    QString sound;
    int ltems = 1;
    FontKeys font;
    FontKeys clickFont;  // main buttons: the font of the main button clicked last
    QString line;

    bool operator==(const ButtonSection&) const = default;
};

// Reads a button section with the readers' defaults: "visible", "caption", "picture", "sound"
// and "line" empty, 40 x 80 at 0, 0, "ltems" 1, flags off, the fonts' integers 0.
ButtonSection readButtonSection(const IniFile& ini, const QString& section);

// The reset section of a button element, as its delete writes it: "visible" "false", 0, 0,
// 40 x 80 (page buttons 25 x 65), the reset caption, "picture" "false", not flat, cursor 0, no
// sound, "ltems" 1, "宋体" 10 points in the window-text colour (main buttons the same click font;
// the switches their "caption2"; "htm" and "mail" the default address in "line").
ButtonSection buttonResetSection(const QString& section);
// The section of a main or sub button as the palette's add writes it: the reset section, with
// the caption "Sbutton1" or "Button1" for the first button of its family and the section name
// itself ("sbutton2", "button7") for the others.
ButtonSection buttonAddSection(const QString& section);
bool isButtonSection(const QString& section);

// Writes the keys that the section's element has, in the order of the reset section;
// withPlacement false leaves out "visible", "top" and "left", as the commands that arm an element
// write it.
void writeButtonSection(IniFile& ini, const QString& section, const ButtonSection& values, bool withPlacement = true);

// The default addresses of the home-page and e-mail elements, stored without "http://" and
// "mailto:".
QString defaultHomePage();
QString defaultMailAddress();
