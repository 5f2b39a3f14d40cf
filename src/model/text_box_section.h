#pragma once

#include "model/font_keys.h"

#include <QString>

// [memo], the text box. Its words are compared exactly, case included: "BorderStyle" exactly
// "bssingle" gives a single border and anything else none; "Alignment" "left", "center",
// "right"; "Bevelkind" "Flat", "None", "Soft", "Tile"; "ScrollBars" "Both", "Horizontal",
// "None", "Vertical". Another word leaves that property as it is.
struct TextBoxSection {
    QString visible;
    QString borderStyle = QStringLiteral("bssingle");
    bool ctl3d = true;
    int color = 0;
    int height = 25;
    int width = 161;
    int top = 0;
    int left = 0;
    QString alignment = QStringLiteral("left");
    QString bevelKind = QStringLiteral("Flat");
    QString scrollBars = QStringLiteral("Both");
    FontKeys font;
};
TextBoxSection readTextBoxSection(const IniFile& ini);

// The keys the text box's own commands write.
namespace textboxkeys {
inline const QString section = QStringLiteral("memo");
inline const QString visible = QStringLiteral("visible");
inline const QString borderStyle = QStringLiteral("BorderStyle");
inline const QString ctl3d = QStringLiteral("Ctl3D");
}  // namespace textboxkeys

// The window's colour and the button-text colour of the system, which a reset text box takes.
inline constexpr int kTextBoxResetColor = int(0x80000005);
inline constexpr int kTextBoxResetFontColor = int(0x80000020);

// Writes the reset section of the text box, as its delete writes it: "color" the window colour,
// "Alignment" "left", "Bevelkind" "None", "ScrollBars" "None", "BorderStyle" "bssingle",
// "Ctl3D" 1, 0, 0, 25 x 161, the font "宋体" of height -13 and 10 points in character set 1 and
// the system colour 0x80000020, "visible" "false" (only withVisible), and no font styles.
void writeTextBoxResetSection(IniFile& ini, bool withVisible);
