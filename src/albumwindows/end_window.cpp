// The end window: the picture a closed album shows until its time is up, and the way to its
// settings in design mode.
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform5.h"
#include "forms/tform6.h"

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
    Form6->Button1Click();
    Form5->setTabIndex(3);
    Form5->Button10->show();
}
