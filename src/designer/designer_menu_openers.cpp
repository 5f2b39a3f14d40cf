// The designer's menu commands that fill a settings dialog from the working interface file
// before they show it, so that its OK stores what was there unless the user changed it; and the
// window settings items, one per album window.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/window_settings_open.h"
#include "canvas/placement.h"
#include "design/menu_dialogs.h"

#include "albumwindows/tform25.h"
#include "albumwindows/tform26.h"
#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform18.h"
#include "forms/tform5.h"
#include "forms/tform6.h"

#include "model/section_reader.h"
#include "model/window_sections.h"

#include "platform/services.h"

namespace {

const QString kSongs = QStringLiteral("song");

const IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

// A window that fills the screen asks for a screen resolution: the start-up window, the
// backdrop and the end window only when they are shown at all.
bool fullScreenMatters(const IniFile& ini)
{
    const auto fillsScreen = [&ini](const char* section, bool onlyWhenShown) {
        const SectionReader s(ini, QLatin1String(section));
        return s.text(windowkeys::align, windowkeys::alnone) == windowkeys::alclient
               && (!onlyWhenShown || s.flag(windowkeys::visible));
    };
    return fillsScreen("form1", true) || fillsScreen("form3", false) || fillsScreen("form2", true)
           || fillsScreen("form5", true);
}

}  // namespace

// "checkbox3" is shown as the album reads it: a missing key remembers the interface.
void TForm6::N10Click()
{
    setAsideForMenuDialog();
    const OtherSettingsSection s = readOtherSettingsSection(canvasIni());
    TForm25* d = Form25;
    d->XP_CheckBox1->setChecked(s.gif);
    d->CheckBox1->setChecked(s.onTop);
    d->CheckBox2->setChecked(s.trayIcon);
    d->CheckBox3->setChecked(s.rememberSkin);
    d->CheckBox4->setChecked(s.rememberPlace);
    d->CheckBox5->setChecked(s.musicAtStart);
    d->CheckBox6->setChecked(s.soundsAtStart);
    d->CheckBox7->setChecked(s.linksAtStart);
    d->CheckBox8->setChecked(s.activateAtStart);
    d->ScrollBar1->setPosition(s.opacity);
    d->ComboBox1->setItemIndex(s.down);
    d->showForm();
}

// A canvas click while the dialog is open places nothing.
void TForm6::N44Click()
{
    disarmPalette(QStringLiteral("clear"));
    setAsideForMenuDialog();
    Form24->showForm();
}

// The list fills one song per tick of Timer3; the dialog shows the loop switch on for a file
// that has none.
void TForm6::N134Click()
{
    SharedVariables& v = shared();
    v.SongListCursor = 0;
    Form18->ListBox1->clearLines();
    const SectionReader s(canvasIni(), kSongs);
    v.SongListCount = s.integer(QStringLiteral("how"), 0);
    Form18->CheckBox1->setChecked(s.flag(QStringLiteral("cyc"), true));
    Timer3->setEnabled(true);
    setAsideForMenuDialog();
    Form18->setEnabled(true);
    Form18->showForm();
}

// A song whose file is gone is left out and the next one still follows, so that the dialog's OK
// does not drop the songs after a gap. The first song starts the list afresh, also when the
// dialog's activation starts the filling over.
void TForm6::Timer3Timer()
{
    SharedVariables& v = shared();
    ListBox* list = Form18->ListBox1;
    if (v.SongListCursor >= v.SongListCount) {
        Form18->Memo1->setLines(list->items());
        Timer3->setEnabled(false);
        Form18->bringToFront();
        return;
    }
    if (v.SongListCursor == 0)
        list->clearLines();
    const QString song = canvasIni().readString(kSongs, songKey(v.SongListCursor), QString());
    if (albumFileExists(song))
        list->addLine(song);
    ++v.SongListCursor;
}

void TForm6::N145Click()
{
    setAsideForMenuDialog();
    services().beep();
    if (!fullScreenMatters(canvasIni())) {
        services().showMessage(QStringLiteral("你的当前设置不需要用到全屏设置！"));
        returnFromMenuDialog(-65);
        return;
    }
    Form5->setEnabled(false);
    Form26->showForm();
}

void TForm6::form11Click()
{
    openWindowSettings(windowsettingspage::Startup);
}

void TForm6::Form21Click()
{
    openWindowSettings(windowsettingspage::Backdrop);
}

void TForm6::Form31Click()
{
    openWindowSettings(windowsettingspage::Main);
}

void TForm6::N38Click()
{
    openSubWindowSettings();
}

void TForm6::N39Click()
{
    openWindowSettings(windowsettingspage::End);
}

// The pop-out tool bars of the main window close before another window's page opens.
void TForm6::N41Click()
{
    ToolBar3->hide();
    ToolBar2->hide();
    openWindowSettings(windowsettingspage::SystemSettings);
}

void TForm6::N42Click()
{
    ToolBar3->hide();
    ToolBar2->hide();
    openWindowSettings(windowsettingspage::About);
}
