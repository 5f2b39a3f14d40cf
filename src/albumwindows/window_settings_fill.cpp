// The window settings dialog filled from the window sections (the designer's hidden "窗体适应")
// and shown.
#include "albumwindows/window_settings_tabs.h"

#include "forms/shared_variables.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/window_sections.h"

namespace {

using namespace windowkeys;

void showNumber(Edit* edit, const SectionReader& s, const QString& key, int def)
{
    edit->setText(QString::number(s.integer(key, def)));
}

// The colour defaults to 0 when the section has no "color" key.
void fillGeometry(const WindowSettingsTab& tab, const SectionReader& s)
{
    showNumber(tab.height, s, height, 480);
    showNumber(tab.width, s, width, 640);
    showNumber(tab.top, s, top, 60);
    showNumber(tab.left, s, left, 80);
    tab.colour->setBrushColor(s.integer(color, 0));
}

// A word that names a choice selects it; a missing or unknown word leaves the choice.
int choiceOf(const WindowSettingsTab& tab, const QString& word)
{
    // The empty check must come first. The backdrop and sub-window word lists hold an empty third
    // entry, so a missing word would otherwise select choice 2.
    return word.isEmpty() ? -1 : int(tab.alignWords.indexOf(word));
}

void setGeometryEnabled(const WindowSettingsTab& tab, bool size, bool place)
{
    tab.height->setEnabled(size);
    tab.width->setEnabled(size);
    tab.top->setEnabled(place);
    tab.left->setEnabled(place);
}

// The placement word: its choice is selected, and a choice that uses fewer fields than all four
// disables the others at once, whether the selection changed or not.
void fillPlacement(const WindowSettingsTab& tab, const SectionReader& s)
{
    // Choice 0 leaves the enabled states alone. For example, an album window with choice 1 enables
    // height and width and disables top and left.
    const int choice = choiceOf(tab, s.text(align));
    if (choice < 0)
        return;
    tab.placement->setItemIndex(choice);
    if (choice != 0)
        setGeometryEnabled(tab, tab.sizeUsed(choice), tab.placeUsed(choice));
}

void enablePath(const WindowSettingsTab& tab, bool on)
{
    tab.path->setEnabled(on);
    tab.picker->setEnabled(on);
}

// "picture" "true" selects "使用背景" with its path enabled, "false" "不使用背景" with it disabled.
void fillPictureChoice(const WindowSettingsTab& tab, const SectionReader& s, bool fillPath)
{
    // Any other word, including a missing one, leaves both radio buttons and the path's enabled
    // state as they were.
    const QString word = s.text(picture);
    if (word == QLatin1String("true")) {
        tab.usePicture->setChecked(true);
        if (fillPath)
            tab.path->setText(s.text(picline));
        enablePath(tab, true);
    } else if (word == QLatin1String("false")) {
        tab.noPicture->setChecked(true);
        enablePath(tab, false);
    }
}

// The path is filled from "picline" whatever the picture choice is, since the album pages take no
// picture word here.
void fillAlbumWindow(const WindowSettingsTab& tab, const IniFile& ini)
{
    const SectionReader s(ini, tab.section);
    fillGeometry(tab, s);
    tab.proportional->setChecked(s.flag(proportional));
    tab.movable->setChecked(s.flag(cango));
    tab.follows->setChecked(s.flag(wecango));
    tab.together->setChecked(s.flag(checked));
    tab.path->setText(s.text(picline));
    fillPlacement(tab, s);
}

// Worked cases: a missing "picture" gives choice 0. "picture" false with "radio" true gives 2.
// Both false gives 1. "picture" false with no "radio" matches nothing, so no option is checked and
// the enabled states stay. All three paths are filled in every case.
void fillStartOptions(const SectionReader& s)
{
    const QList<StartOption> options = startOptions();
    int chosen = -1;
    // The start-up window reads a missing "picture" as "true", so the page shows that option too.
    if (s.text(picture, QStringLiteral("true")) == QLatin1String("true"))
        chosen = 0;
    else if (s.text(radio) == QLatin1String("true"))
        chosen = 2;
    else if (s.text(picture) == QLatin1String("false") && s.text(radio) == QLatin1String("false"))
        chosen = 1;
    if (chosen >= 0)
        options[chosen].option->setChecked(true);
    for (int i = 0; i < options.size(); ++i) {
        options[i].path->setText(s.text(options[i].key));
        if (chosen >= 0) {
            options[i].path->setEnabled(i == chosen);
            options[i].picker->setEnabled(i == chosen);
        }
    }
}

}  // namespace

void TForm6::Button1Click()
{
    // Reads the design's canvas file. The OK writes to settingsDialogIni instead.
    const IniFile& ini = openedIni(shared().CanvasIni);

    const WindowSettingsTab system = windowSettingsTab(QStringLiteral("form15"));
    const SectionReader form15(ini, system.section);
    // A missing "picture" key counts as "false" here, so the system-settings page shows "不使用背景".
    if (form15.text(picture, QStringLiteral("false")) == QLatin1String("false")) {
        system.noPicture->setChecked(true);
        enablePath(system, false);
    } else if (form15.text(picture) == QLatin1String("true")) {
        system.usePicture->setChecked(true);
        enablePath(system, true);
    }

    Form5->CheckBox1->setChecked(ini.readBool(QStringLiteral("form3"), windowkeys::visible, false));
    Form5->CheckBox2->setChecked(ini.readBool(QStringLiteral("form4"), windowkeys::visible, false));
    for (const char* section : {"form1", "form2", "form5"})
        windowSettingsTab(QLatin1String(section))
            .show->setChecked(ini.readBool(QLatin1String(section), windowkeys::visible, false));
    Form5->CheckBox5->setChecked(ini.readBool(QStringLiteral("form3"), cango, false));
    for (const char* section : {"form3", "form2", "form1", "form5"})
        windowSettingsTab(QLatin1String(section))
            .proportional->setChecked(ini.readBool(QLatin1String(section), proportional, false));

    const WindowSettingsTab end = windowSettingsTab(QStringLiteral("form5"));
    const SectionReader form5(ini, end.section);
    fillGeometry(end, form5);
    showNumber(end.time, form5, timer1, 0);
    end.path->setText(form5.text(picline));
    fillPlacement(end, form5);

    // fillAlbumWindow does not touch the picture choice set above, so the two steps do not
    // conflict.
    fillAlbumWindow(system, ini);
    fillAlbumWindow(windowSettingsTab(QStringLiteral("form14")), ini);

    const WindowSettingsTab sub = windowSettingsTab(QStringLiteral("form4"));
    const SectionReader form4(ini, sub.section);
    fillGeometry(sub, form4);
    fillPictureChoice(sub, form4, true);
    fillPlacement(sub, form4);

    const WindowSettingsTab main = windowSettingsTab(QStringLiteral("form3"));
    const SectionReader form3(ini, main.section);
    fillGeometry(main, form3);
    fillPictureChoice(main, form3, true);
    fillPlacement(main, form3);

    const WindowSettingsTab backdrop = windowSettingsTab(QStringLiteral("form2"));
    const SectionReader form2(ini, backdrop.section);
    fillGeometry(backdrop, form2);
    fillPictureChoice(backdrop, form2, true);
    fillPlacement(backdrop, form2);

    const WindowSettingsTab startup = windowSettingsTab(QStringLiteral("form1"));
    const SectionReader form1(ini, startup.section);
    fillGeometry(startup, form1);
    showNumber(startup.time, form1, timer1, 0);
    fillStartOptions(form1);
    fillPlacement(startup, form1);

    // Form15 and Form3 are disabled while the dialog is open.
    Form5->showForm();
    Form15->setEnabled(false);
    Form3->setEnabled(false);
    hideForm();
    Form7->hideForm();
    // This must come after the fills. fillPlacement may have enabled geometry fields that a hidden
    // window's page must keep disabled.
    for (const WindowSettingsTab& tab : {startup, backdrop, end})
        Form5->showWindowClicked(tab.show);
    // Tabs 2 and up are the windows that can be designed.
    Form5->Button10->setVisible(Form5->tabIndex() >= 2);
}
