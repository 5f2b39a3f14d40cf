// The end window: the picture a closed album shows until its time is up, and the way to its
// settings in design mode.
#include "albumwindows/window_settings_open.h"
#include "forms/tform1.h"
#include "forms/tform13.h"

void TForm13::Timer1Timer()
{
    Timer1->setEnabled(false);
    Form1->closeForm();
}

// The timer runs only while a closed album shows the window.
void TForm13::Image1Click()
{
    if (Timer1->enabled())
        Timer1Timer();
}

void TForm13::FormKeyDown(int& key, ShiftState)
{
    if (key == Qt::Key_Escape)
        Image1Click();
}

void TForm13::N1Click()
{
    openWindowSettings(windowsettingspage::End);
}
