#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

// The system-settings window "系统设置窗体": four switches whose captions are their state
// (music, prompt sounds, links, auto-activate), the attachment button and OK.
class TForm15 : public Form {
public:
    TForm15();

    Image* Image1;  // background picture, hidden until [form15] shows one
    Shape* Shape1;  // border frame, [form15shape]
    Image* Image2;  // the surface over the background that catches the mouse
    SpeedButton* SpeedButton1;   // OK, [ok]
    SpeedButton* SpeedButton37;  // music switch, [music]
    SpeedButton* SpeedButton38;  // prompt-sound switch, [wav]
    SpeedButton* SpeedButton39;  // links switch, [lines]
    SpeedButton* SpeedButton40;  // auto-activate switch, [ende]
    SpeedButton* SpeedButton41;  // runs the attachment, [soft2]
};

extern TForm15* Form15;
