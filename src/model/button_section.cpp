/*
 * Converts button sections of the interface file to and from ButtonSection values, and builds the
 * values that the delete and add commands write. Which keys a section carries, and its reset
 * caption, come from the album-window table here or from the element catalogue entry found by
 * section name. The album table is checked first, so its sections never reach the catalogue.
 * writeButtonSection uses the same lookups to leave out "caption2", the click font and "line"
 * where the element has none.
 */
#include "model/button_section.h"

#include "model/element_catalogue.h"

#include <QHash>

namespace {

// The buttons of the album windows, which are not in the main window's catalogue: section,
// reset caption, second caption.
struct AlbumWindowButton {
    const char* section;
    const char* caption;
    const char* caption2;
};

constexpr AlbumWindowButton albumWindowButtons[] = {
    {"ok", "确  定", nullptr},         {"music", "关闭音乐", "启动音乐"},  {"wav", "关闭提示音", "启动提示音"},
    {"lines", "关闭连接", "启动连接"}, {"ende", "非自动激活", "自动激活"}, {"soft2", "运行附件", nullptr},
    {"ok2", "确  定", nullptr},
};

const AlbumWindowButton* albumWindowButton(const QString& section)
{
    // Linear search over the seven rows. The match is exact and case-sensitive, so "OK" finds
    // nothing and the caller gets null.
    for (const AlbumWindowButton& button : albumWindowButtons) {
        if (section == QLatin1String(button.section))
            return &button;
    }
    return nullptr;
}

// The reset captions of the main window's buttons where they differ from the placement caption:
// main buttons 5 to 10 keep their section name, and the window-adjust buttons are named by
// their role.
QString resetCaption(const CatalogueEntry& entry)
{
    // Example: "sbutton7" is main button 7, so its reset caption is "sbutton7", while "sbutton2"
    // keeps its placement caption "Sbutton2".
    if (entry.family == ElementFamily::MainButton && entry.number >= 5)
        return entry.section;
    if (entry.section == QLatin1String("seebutton"))
        return QStringLiteral("调节窗体2");
    return entry.placementCaption;
}

bool isMainButtonSection(const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    return entry && entry->family == ElementFamily::MainButton;
}

// "ok" and "ok2" may carry a "line" too, but no command writes it.
bool hasLine(const QString& section)
{
    return section == QLatin1String("htm") || section == QLatin1String("mail");
}

}  // namespace

// Every key is read whatever the element. Missing keys take the defaults passed here, which match
// the struct's initialisers for size and "ltems".
ButtonSection readButtonSection(const IniFile& ini, const QString& name)
{
    const SectionReader section(ini, name);
    ButtonSection b;
    b.visible = section.text(buttonkeys::visible);
    b.top = section.integer(buttonkeys::top, 0);
    b.left = section.integer(buttonkeys::left, 0);
    b.height = section.integer(buttonkeys::height, 40);
    b.width = section.integer(buttonkeys::width, 80);
    b.caption = section.text(buttonkeys::caption);
    b.caption2 = section.text(buttonkeys::caption2);
    b.picture = section.text(buttonkeys::picture);
    b.flat = section.flag(buttonkeys::flat);
    b.cursor = section.integer(buttonkeys::cursor, 0);
    b.sound = section.text(buttonkeys::sound);
    b.ltems = section.integer(buttonkeys::ltems, 1);
    b.font = readFontKeys(section);
    b.clickFont = readFontKeys(section, QStringLiteral("2"));
    b.line = section.text(buttonkeys::line);
    return b;
}

bool isButtonSection(const QString& section)
{
    if (albumWindowButton(section))
        return true;
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    // Besides the album buttons, any catalogue entry of the SpeedButton class counts: main, sub,
    // page and function buttons alike.
    return entry && entry->componentClass == ComponentClass::SpeedButton;
}

ButtonSection buttonResetSection(const QString& section)
{
    ButtonSection b;
    b.visible = QStringLiteral("false");
    b.picture = QStringLiteral("false");
    b.font = resetFontKeys(int(0x80000008), -11);
    // Album buttons take their captions from the table. A null second caption leaves caption2
    // empty.
    if (const AlbumWindowButton* button = albumWindowButton(section)) {
        b.caption = QString::fromUtf8(button->caption);
        if (button->caption2)
            b.caption2 = QString::fromUtf8(button->caption2);
    } else if (const CatalogueEntry* entry = catalogueEntryForSection(section)) {
        b.caption = resetCaption(*entry);
        if (entry->family == ElementFamily::PageButton) {
            b.height = 25;
            b.width = 65;
        }
    }
    // Only main buttons copy the reset font into the click font. For other buttons clickFont keeps
    // its default values.
    if (isMainButtonSection(section))
        b.clickFont = b.font;
    if (section == QLatin1String("htm"))
        b.line = defaultHomePage();
    else if (section == QLatin1String("mail"))
        b.line = defaultMailAddress();
    return b;
}

ButtonSection buttonAddSection(const QString& section)
{
    // Starting from the reset section keeps "visible" and "picture" at "false", and only the
    // caption changes. Example: "button1" gets "Button1" and "button7" gets "button7". Album
    // buttons have no catalogue entry, so they keep their reset captions.
    ButtonSection b = buttonResetSection(section);
    if (const CatalogueEntry* entry = catalogueEntryForSection(section))
        b.caption = entry->number == 1 ? entry->placementCaption : section;
    return b;
}

void writeButtonSection(IniFile& ini, const QString& name, const ButtonSection& b, bool withPlacement)
{
    SectionWriter section(ini, name);
    if (withPlacement) {
        section.text(buttonkeys::visible, b.visible);
        section.integer(buttonkeys::top, b.top);
        section.integer(buttonkeys::left, b.left);
    }
    section.integer(buttonkeys::height, b.height);
    section.integer(buttonkeys::width, b.width);
    section.text(buttonkeys::caption, b.caption);
    // "caption2" is written only for album rows with a second caption: "music", "wav", "lines" and
    // "ende".
    const AlbumWindowButton* albumButton = albumWindowButton(name);
    if (albumButton && albumButton->caption2)
        section.text(buttonkeys::caption2, b.caption2);
    section.text(buttonkeys::picture, b.picture);
    section.flag(buttonkeys::flat, b.flat);
    section.integer(buttonkeys::cursor, b.cursor);
    section.text(buttonkeys::sound, b.sound);
    section.integer(buttonkeys::ltems, b.ltems);
    writeFontKeys(section, b.font);
    // Only main buttons write the click font, with the same "2" suffix that the reader uses.
    if (isMainButtonSection(name))
        writeFontKeys(section, b.clickFont, QStringLiteral("2"));
    // "line" is written only for "htm" and "mail", although readButtonSection reads it for every
    // section.
    if (hasLine(name))
        section.text(buttonkeys::line, b.line);
}

QString defaultHomePage()
{
    return QStringLiteral("www.morphalux.net");
}

QString defaultMailAddress()
{
    return QStringLiteral("support@morphalux.net");
}
