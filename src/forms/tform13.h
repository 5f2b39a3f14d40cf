#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/timer.h"

// The end window "结束窗体": the picture a played album shows for a while after it is closed.
class TForm13 : public Form {
public:
    TForm13();

    Image* Image1;  // the end picture, filling the window, centred; the built-in one until a design gives one
    Timer* Timer1;  // ends the program; off until the album closes
    // Opens on a right click only once the main window's activation switched it on in design
    // mode.
    PopupMenu* PopupMenu1;
    MenuItem* N1;  // "结束窗体设置"

    // The end of the program: closes the start-up window, the application's main window.
    void Timer1Timer();
    // Opens the window settings on the end window's page.
    void N1Click();
    // The end window has no button: while a closed album shows it, a click on it or Escape ends
    // the program at once.
    void Image1Click();
    void FormKeyDown(int& key, ShiftState shift);
};

extern TForm13* Form13;
