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
