/*
 * Reads the [memo] text-box section with the same defaults TextBoxSection carries, and writes the
 * fixed reset section that the text box's delete produces. The reader takes each key
 * independently, so the order of its reads does not matter. The writer goes key by key in a set
 * order, so the keys land in the file in the order the system writes them, with the font keys and
 * the optional "visible" key placed in between.
 */
#include "model/text_box_section.h"

TextBoxSection readTextBoxSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("memo"));
    TextBoxSection t;
    t.visible = s.text(QStringLiteral("visible"));
    t.borderStyle = s.text(QStringLiteral("BorderStyle"), QStringLiteral("bssingle"));
    // "ctl3d" is a number flag, so a missing key reads as on and a stored 0 as off.
    t.ctl3d = s.flag(QStringLiteral("ctl3d"), true);
    t.color = s.integer(QStringLiteral("color"), 0);
    t.height = s.integer(QStringLiteral("height"), 25);
    t.width = s.integer(QStringLiteral("width"), 161);
    t.top = s.integer(QStringLiteral("top"), 0);
    t.left = s.integer(QStringLiteral("left"), 0);
    t.alignment = s.text(QStringLiteral("Alignment"), QStringLiteral("left"));
    t.bevelKind = s.text(QStringLiteral("Bevelkind"), QStringLiteral("Flat"));
    t.scrollBars = s.text(QStringLiteral("ScrollBars"), QStringLiteral("Both"));
    // The font keys come from the same [memo] section through the shared font-key reader.
    t.font = readFontKeys(s);
    return t;
}

void writeTextBoxResetSection(IniFile& ini, bool withVisible)
{
    SectionWriter s(ini, textboxkeys::section);
    // The reset writes "Bevelkind" and "ScrollBars" as "None", unlike the read defaults "Flat" and
    // "Both". A reset box therefore differs from one whose keys are simply missing.
    s.integer(QStringLiteral("color"), kTextBoxResetColor);
    s.text(QStringLiteral("Alignment"), QStringLiteral("left"));
    s.text(QStringLiteral("Bevelkind"), QStringLiteral("None"));
    s.text(QStringLiteral("ScrollBars"), QStringLiteral("None"));
    s.text(textboxkeys::borderStyle, QStringLiteral("bssingle"));
    s.flag(textboxkeys::ctl3d, true);
    s.integer(QStringLiteral("top"), 0);
    s.integer(QStringLiteral("left"), 0);
    s.integer(QStringLiteral("height"), 25);
    s.integer(QStringLiteral("width"), 161);
    // The -13 height matches the titles' reset font. The returned FontKeys supplies every font
    // value written below, so the five keys before "visible" and the four style flags after it all
    // come from one call.
    const FontKeys font = resetFontKeys(kTextBoxResetFontColor, -13);
    s.integer(fontkeys::charset(), font.charset);
    s.integer(fontkeys::color(), font.color);
    s.integer(fontkeys::height(), font.height);
    s.text(fontkeys::name(), font.name);
    s.integer(fontkeys::size(), font.size);
    // "visible" stands among the font keys, before the styles, where the system writes it.
    if (withVisible)
        s.word(textboxkeys::visible, false);
    // The four style flags come last, after the optional "visible", and take their values from the
    // FontKeys built above.
    s.flag(fontkeys::bold(), font.bold);
    s.flag(fontkeys::italic(), font.italic);
    s.flag(fontkeys::underline(), font.underline);
    s.flag(fontkeys::strikeOut(), font.strikeOut);
}
