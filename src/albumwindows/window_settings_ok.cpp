// The window settings' "确  定": the full-screen prompt, the undo copy, the seven window sections
// written from the pages and the live windows set from them.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/window_settings_apply.h"
#include "albumwindows/window_settings_tabs.h"

#include "design/file_copy.h"

#include "albumwindows/tform26.h"
#include "forms/tform5.h"

#include "model/window_sections.h"

#include "platform/core/int_text.h"
#include "platform/services.h"

namespace {

using namespace windowkeys;

// Numbers are taken from their fields just before their key is written, so a field that is no
// number ends the OK there, with the keys before it written.
void writeNumber(SectionWriter& s, const QString& key, const Edit* field)
{
    s.integer(key, strToInt(field->text()));
}

void writeSize(SectionWriter& s, const WindowSettingsTab& tab)
{
    writeNumber(s, height, tab.height);
    writeNumber(s, width, tab.width);
}

void writePlace(SectionWriter& s, const WindowSettingsTab& tab)
{
    writeNumber(s, top, tab.top);
    writeNumber(s, left, tab.left);
}

// "自定义" writes its word with the four fields.
void writeCustomPlacement(SectionWriter& s, const WindowSettingsTab& tab)
{
    if (tab.placement->itemIndex() != 0)
        return;
    s.text(align, alnone);
    writeSize(s, tab);
    writePlace(s, tab);
}

// The other choices' words; a choice without a word writes none.
void writeOtherPlacement(SectionWriter& s, const WindowSettingsTab& tab)
{
    const int choice = tab.placement->itemIndex();
    if (choice > 0 && !tab.alignWords.value(choice).isEmpty())
        s.text(align, tab.alignWords.value(choice));
}

void writeColour(SectionWriter& s, const WindowSettingsTab& tab)
{
    s.integer(color, tab.colour->brushColor());
}

// "不使用背景" writes "false"; "使用背景" writes "true" and, when asked, the path.
void writePictureChoice(SectionWriter& s, const WindowSettingsTab& tab, bool withPath)
{
    if (tab.noPicture->checked()) {
        s.text(picture, QStringLiteral("false"));
    } else if (tab.usePicture->checked()) {
        s.text(picture, QStringLiteral("true"));
        if (withPath)
            s.text(picline, tab.path->text());
    }
}

// The display time of a window in use must be one: nothing, 0 or less would keep the end window
// up for good. Such a time is refused with the warning, the end page first, and the OK writes
// nothing, so that the dialog stays open for it to be put right. A time that is no number ends
// the OK with the conversion error, also before anything is written.
bool timeRefused(const QString& section)
{
    const WindowSettingsTab tab = windowSettingsTab(section);
    if (!tab.show->checked())
        return false;
    if (!tab.time->text().isEmpty() && strToInt(tab.time->text()) > 0)
        return false;
    services().beep();
    services().showMessage(QStringLiteral("注意：时间项不能为\"0\"！"));
    return true;
}

// A window not in use keeps the time its section holds while its field gives none.
void writeTime(SectionWriter& s, const Edit* field)
{
    const std::optional<int> ms = parseInt(field->text());
    if (ms && *ms > 0)
        s.integer(timer1, *ms);
}

void writeAlbumWindowPlacement(SectionWriter& s, const WindowSettingsTab& tab)
{
    const int choice = tab.placement->itemIndex();
    if (choice < 0)
        return;
    s.text(align, tab.alignWords.value(choice));
    writeSize(s, tab);
    if (tab.placeUsed(choice))
        writePlace(s, tab);
}

void writeFollowFlags(SectionWriter& s, const WindowSettingsTab& tab)
{
    s.flag(proportional, tab.proportional->checked());
    s.flag(cango, tab.movable->checked());
    s.flag(wecango, tab.follows->checked());
    s.flag(checked, tab.together->checked());
}

void writeSystemWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form15"));
    SectionWriter s(ini, tab.section);
    writePictureChoice(s, tab, false);
    writeFollowFlags(s, tab);
    writeColour(s, tab);
    s.text(picline, tab.path->text());
    writeAlbumWindowPlacement(s, tab);
}

void writeAboutWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form14"));
    SectionWriter s(ini, tab.section);
    writeFollowFlags(s, tab);
    writeAlbumWindowPlacement(s, tab);
    writeColour(s, tab);
    s.text(picline, tab.path->text());
}

void writeEndWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form5"));
    SectionWriter s(ini, tab.section);
    s.flag(visible, tab.show->checked());
    s.flag(proportional, tab.proportional->checked());
    writeCustomPlacement(s, tab);
    writeTime(s, tab.time);
    writeOtherPlacement(s, tab);
    writeColour(s, tab);
    s.text(picline, tab.path->text());
}

void writeSubWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form4"));
    SectionWriter s(ini, tab.section);
    writeCustomPlacement(s, tab);
    writeOtherPlacement(s, tab);
    s.flag(visible, Form5->CheckBox2->checked());
    writeColour(s, tab);
    writePictureChoice(s, tab, true);
}

void writeMainWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form3"));
    SectionWriter s(ini, tab.section);
    s.flag(proportional, tab.proportional->checked());
    writeCustomPlacement(s, tab);
    if (tab.placement->itemIndex() == 2)
        writeSize(s, tab);
    writePictureChoice(s, tab, true);
    s.flag(visible, Form5->CheckBox1->checked());
    s.flag(cango, tab.movable->checked());
    writeOtherPlacement(s, tab);
    writeColour(s, tab);
}

void writeBackdrop(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form2"));
    SectionWriter s(ini, tab.section);
    s.flag(proportional, tab.proportional->checked());
    writeCustomPlacement(s, tab);
    s.flag(visible, tab.show->checked());
    writeOtherPlacement(s, tab);
    writeColour(s, tab);
    writePictureChoice(s, tab, true);
}

void writeStartupWindow(IniFile& ini)
{
    const WindowSettingsTab tab = windowSettingsTab(QStringLiteral("form1"));
    SectionWriter s(ini, tab.section);
    s.flag(proportional, tab.proportional->checked());
    s.flag(visible, tab.show->checked());
    writeCustomPlacement(s, tab);
    writeOtherPlacement(s, tab);
    // A start-up window given no size would open off the screen: it takes "自动适应".
    if (tab.placement->itemIndex() < 0)
        s.text(align, autoAlign);
    writeColour(s, tab);
    writeTime(s, tab.time);
    // The start option: the pair of words and the one path of the chosen option.
    const QList<StartOption> options = startOptions();
    for (int i = 0; i < options.size(); ++i) {
        if (!options[i].option->checked())
            continue;
        s.word(picture, i == 0);
        s.word(radio, i == 2);
        s.text(options[i].key, options[i].path->text());
    }
}

// A window that fills the screen asks for a resolution, unless the design said not to ask.
bool asksForFullScreen()
{
    auto fullScreen = [](const QString& section, bool needsShown) {
        const WindowSettingsTab tab = windowSettingsTab(section);
        return tab.placement->itemIndex() == 1 && (!needsShown || tab.show->checked());
    };
    return fullScreen(QStringLiteral("form1"), true) || fullScreen(QStringLiteral("form3"), false)
           || fullScreen(QStringLiteral("form2"), true) || fullScreen(QStringLiteral("form5"), true);
}

}  // namespace

void TForm5::BitBtn1Click()
{
    if (timeRefused(QStringLiteral("form5")) || timeRefused(QStringLiteral("form1")))
        return;
    IniFile& ini = settingsDialogIni();
    if (!readFullScreenSection(ini).hint && asksForFullScreen()) {
        services().beep();
        setEnabled(false);
        Form26->showForm();
    }
    TakeUndoCopy();
    writeSystemWindow(ini);
    writeAboutWindow(ini);
    writeEndWindow(ini);
    writeSubWindow(ini);
    writeMainWindow(ini);
    writeBackdrop(ini);
    writeStartupWindow(ini);
    applyWindowSettings(ini);
    closeForm();
}
