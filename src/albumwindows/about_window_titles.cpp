// The popup commands of the about window's home-page and e-mail titles, on the title of
// CurrentElement; each does nothing for another name.
#include "albumwindows/album_button_commands.h"
#include "albumwindows/album_fonts.h"
#include "albumwindows/album_window_ini.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"

#include "model/button_section.h"
#include "model/title_section.h"

#include "platform/services.h"

namespace {

Label* currentTitle(QString& section)
{
    section = shared().CurrentElement;
    return Form14->elementTitle(section);
}

// The font dialog on the title's font; the chosen font shows at once and goes to the normal
// keys or, with the suffix "2", to the hover keys. A cancelled dialog changes nothing.
void pickTitleFont(const QString& suffix)
{
    QString section;
    Label* title = currentTitle(section);
    if (!title)
        return;
    const std::optional<FontDef> chosen = services().pickFont(title->font());
    if (!chosen)
        return;
    TakeUndoCopy();
    title->setFont(*chosen);
    SectionWriter keys(albumWindowIni(), section);
    writeFontKeys(keys, fontKeysOf(*chosen), suffix);
}

}  // namespace

void TForm14::N31Click()
{
    QString section;
    if (!currentTitle(section))
        return;
    IniFile& ini = albumWindowIni();
    const bool home = section == QLatin1String("htmii");
    const QString stored = ini.readString(section, titlekeys::line, QString());
    const std::optional<QString> answer =
        home ? services().inputBox(QStringLiteral("主页连接"), QStringLiteral("请输入你要连接的网页地址："), stored)
             : services().inputBox(QStringLiteral("连接邮箱"), QStringLiteral("请输入你的电邮地址："), stored);
    // Cancel keeps the address as it is.
    if (!answer)
        return;
    if (!answer->isEmpty())
        ini.writeString(section, titlekeys::line, *answer);
    else
        ini.writeString(section, titlekeys::line, home ? defaultHomePage() : defaultMailAddress());
}

void TForm14::N32Click()
{
    QString section;
    if (Label* title = currentTitle(section))
        openGeneralSettingsForTitle(title, section);
}

void TForm14::N33Click()
{
    pickTitleFont(QString());
}

void TForm14::N34Click()
{
    pickTitleFont(QStringLiteral("2"));
}

void TForm14::N36Click()
{
    QString section;
    if (currentTitle(section))
        pickAlbumSound(section, N36);
}

void TForm14::N41Click()
{
    QString section;
    Label* title = currentTitle(section);
    if (!title)
        return;
    TakeUndoCopy();
    title->setAutoSize(N41->checked());
    albumWindowIni().writeBool(section, titlekeys::autosize, title->autoSize());
}

void TForm14::N37Click()
{
    QString section;
    Label* title = currentTitle(section);
    if (!title)
        return;
    TakeUndoCopy();
    title->setCursorId(N37->checked() ? cursors::HandPoint : cursors::Default);
    albumWindowIni().writeInteger(section, titlekeys::cursor, title->cursorId());
}

void TForm14::N38Click()
{
    QString section;
    Label* title = currentTitle(section);
    if (!title)
        return;
    TakeUndoCopy();
    title->setTransparent(N38->checked());
    albumWindowIni().writeBool(section, titlekeys::transparent, title->transparent());
}

void TForm14::N40Click()
{
    repaint();
    QString section;
    Label* title = currentTitle(section);
    if (!title)
        return;
    TakeUndoCopy();
    title->hide();
    title->setCursorId(cursors::Default);
    // The reset keys of the title; its link and hover font stay for the next placement.
    IniFile& ini = albumWindowIni();
    SectionWriter keys(ini, section);
    keys.text(titlekeys::caption,
              section == QLatin1String("mailii") ? QStringLiteral("给我写信") : QStringLiteral("我的主页"));
    keys.integer(titlekeys::height, 17);
    keys.integer(titlekeys::width, 73);
    keys.integer(titlekeys::color, kTitleSkyBlue);
    keys.flag(titlekeys::transparent, false);
    keys.flag(titlekeys::autosize, false);
    keys.text(titlekeys::sound, QString());
    keys.integer(titlekeys::cursor, 0);
    writeFontKeys(keys, resetFontKeys(int(0x80000020), -13));
    keys.integer(titlekeys::top, 0);
    keys.integer(titlekeys::left, 0);
    keys.text(titlekeys::visible, QStringLiteral("false"));
    title->setFont(fontReadBack(title->font(), readFontKeys(SectionReader(ini, section))));
}
