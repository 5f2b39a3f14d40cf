#include "model/text_box_section.h"

TextBoxSection readTextBoxSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("memo"));
    TextBoxSection t;
    t.visible = s.text(QStringLiteral("visible"));
    t.borderStyle = s.text(QStringLiteral("BorderStyle"), QStringLiteral("bssingle"));
    t.ctl3d = s.flag(QStringLiteral("ctl3d"), true);
    t.color = s.integer(QStringLiteral("color"), 0);
    t.height = s.integer(QStringLiteral("height"), 25);
    t.width = s.integer(QStringLiteral("width"), 161);
    t.top = s.integer(QStringLiteral("top"), 0);
    t.left = s.integer(QStringLiteral("left"), 0);
    t.alignment = s.text(QStringLiteral("Alignment"), QStringLiteral("left"));
    t.bevelKind = s.text(QStringLiteral("Bevelkind"), QStringLiteral("Flat"));
    t.scrollBars = s.text(QStringLiteral("ScrollBars"), QStringLiteral("Both"));
    t.font = readFontKeys(s);
    return t;
}
