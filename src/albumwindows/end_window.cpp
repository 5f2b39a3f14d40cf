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

void TForm13::Image1Click()
{
    if (Timer1->enabled() && Timer1->interval() <= 0)
        Timer1Timer();
}

void TForm13::N1Click()
{
    openWindowSettings(windowsettingspage::End);
}
