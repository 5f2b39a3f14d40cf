// Minimise and close of a played album, and the main window's own close, which ends the program.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "model/interface_mode.h"
#include "player/album_window_place.h"
#include "player/main_window_exit.h"

#include "platform/application_window.h"
#include "platform/core/rounding.h"

namespace {

const QString kSound = QStringLiteral("sound");
const QString kEndWindow = QStringLiteral("form5");

void hideAlbumWindows()
{
    Form14->hideForm();
    Form15->hideForm();
}

}  // namespace

void TForm3::MinimizeClick(const QString& section)
{
    playElementSound(section, kSound);
    // The palette is shown while the album is designed.
    if (Form7->visible())
        return;
    // [form25] "checkbox2" of the album's own file put the icon into the notification area at
    // the start; a skin cannot take it away or add one. So the icon decides: with it the album
    // hides there (its taskbar buttons are gone), without it an ordinary minimise leaves the
    // taskbar button to come back from.
    if (!Form1->TrayIconShown()) {
        minimizeApplication();
        return;
    }
    Form1->HideAlbumToTray();
}

void TForm3::CloseClick(FunctionForm form)
{
    switch (form) {
    case FunctionForm::Button:
        playElementSound(QStringLiteral("closeforbutton"), kSound);
        hideAlbumWindows();
        break;
    case FunctionForm::Picture:
        hideAlbumWindows();
        playElementSound(QStringLiteral("closeforpic"), kSound);
        break;
    case FunctionForm::Title:
        hideAlbumWindows();
        break;
    }
    if (Form7->visible())
        return;
    const IniFile& ini = openedIni(shared().CanvasIni);
    if (!ini.readBool(kEndWindow, QStringLiteral("visible"), false)) {
        Form1->closeForm();
        return;
    }
    // An end window without a placement of its own stands where the album stood.
    const QString align = ini.readString(kEndWindow, QStringLiteral("align"), QString());
    if (align != QLatin1String("alclient") && align != QLatin1String("alnone") && align != QLatin1String("auto"))
        centreOnMainWindow(Form13);
    Form2->hideForm();
    hideForm();
    Form13->showForm();
    // A time of 0 (the settings dialog warns but stores it) would keep the end window for good,
    // since a timer of 0 never fires: the album then ends as soon as the end window is up.
    Form13->Timer1->setInterval(qMax(1, ini.readInteger(kEndWindow, QStringLiteral("timer1"), 0)));
    Form13->Timer1->setEnabled(true);
}

void TForm3::FormKeyDown(int& key, ShiftState)
{
    if (key != Qt::Key_Escape || !playsInterface(openedIni(shared().CanvasIni)) || mainWindowHasCloseElement())
        return;
    CloseClick(FunctionForm::Title);
}

bool mainWindowHasCloseElement()
{
    return Form3->SpeedButtons[36]->visible() || Form3->Images[40]->visible() || Form3->Labels[32]->visible();
}

void frameMainWindowWithoutCloseElement()
{
    SharedVariables& v = shared();
    const bool previewRun =
        openedIni(v.StartupSysIni).readString(QStringLiteral("sys"), QStringLiteral("newtryrun"), QString())
        == QLatin1String("true");
    const QString align =
        openedIni(v.CurrentInterfaceIni).readString(QStringLiteral("form3"), QStringLiteral("align"), QString());
    // A main window that fills the screen has no room for a frame; Escape is its way out.
    if (!previewRun || !playsInterface(openedIni(v.CurrentInterfaceIni)) || mainWindowHasCloseElement()
        || Form3->borderStyle() != Form::BorderNone || align == QLatin1String("alclient"))
        return;
    Form3->setBorderStyle(Form::BorderSingle);
    if (align != QLatin1String("alnone") && align != QLatin1String("auto")) {
        Form3->setLeft(centredStart(0, v.ScreenWidth, Form3->width()));
        Form3->setTop(centredStart(0, v.ScreenHeight, Form3->height()));
    }
}

void TForm3::FormClose(CloseAction&)
{
    Form1->closeForm();
}
