// The life of the start-up window: the designer splash, the clicks that end it, the end of the
// start-up video, and its end, which hands over to the windows of the mode.
#include "design/file_copy.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/interface_mode.h"
#include "player/main_window_exit.h"

void TForm1::SplashTimerTimer(int timer)
{
    // Each step shows the next picture and hands over to the next timer; the last one ends the
    // splash three seconds later.
    static const int shownBy[13] = {0, 0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 0};
    Timers[timer]->setEnabled(false);
    if (timer == 12) {
        Timer1->setInterval(3000);
        return;
    }
    Images[shownBy[timer]]->show();
    Timers[timer + 1]->setEnabled(true);
}

void TForm1::ImageMouseUp()
{
    if (!playsInterface(openedIni(shared().CurrentInterfaceIni)))
        Timer1->setInterval(1);
}

void TForm1::MediaPlayer1Notify()
{
    Timer1->setInterval(100);
}

void TForm1::Timer1Timer()
{
    // Off first, so that a failure below cannot make the window end again and again.
    Timer1->setEnabled(false);
    if (!Edit5->text().isEmpty())
        return;

    SharedVariables& v = shared();
    if (!playsInterface(openedIni(v.CurrentInterfaceIni))) {
        Form2->setEnabled(false);
        Form2->showForm();
        Form7->showForm();
        Form6->showForm();
        armUndoLeftForRestart();
    } else if (v.CurrentInterfaceIni->readBool(QStringLiteral("form2"), QStringLiteral("visible"), false)) {
        Form2->setEnabled(false);
        Form2->showForm();
    }

    hide();
    WebBrowser1->navigate(QString());
    setWindowState(StateNormal);
    frameMainWindowWithoutCloseElement();
    setBounds(Form3->left(), Form3->top(), Form3->width(), Form3->height());
    Form3->showForm();
    // The played album takes the keyboard from the start-up window that goes: its keys, Escape
    // among them, would otherwise still go to that hidden window.
    if (playsInterface(openedIni(v.CurrentInterfaceIni)))
        Form3->activateWindow();

    prepareTutorial();
    if (!playsInterface(openedIni(v.StartupSysIni))
        && openedIni(v.TutorialIni).readInteger(QStringLiteral("tutorial"), QStringLiteral("execute"), 0) == 1)
        Form49->showForm();

    // The main window's first activation prepares it for its elements' clicks. The desktop may
    // report the activation only after the first click, or never: the work is done now, once,
    // and the activation then finds it done.
    Form3->FormActivate();
}

void TForm1::prepareTutorial()
{
    SharedVariables& v = shared();
    IniFile& tutorial = openedIni(v.TutorialIni);
    const QString section = QStringLiteral("tutorial");
    Form49->setLeft(tutorial.readInteger(section, QStringLiteral("left"), 343));
    Form49->setTop(tutorial.readInteger(section, QStringLiteral("top"), 239));
    v.TutorialStep = tutorial.readInteger(section, QStringLiteral("step"), 1);
    Form49->ShowTutorialStep();
}
