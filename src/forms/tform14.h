#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

// The about window "关于窗体": a picture with an OK button and the album's home-page and
// e-mail titles.
class TForm14 : public Form {
public:
    TForm14();

    Image* Image1;  // background picture
    Shape* Shape1;  // border frame, [form14shape]
    Image* Image2;  // the surface over the background that catches the mouse
    SpeedButton* SpeedButton1;  // OK, [ok2]
    Label* Label38;  // home page, [htmii]
    Label* Label39;  // e-mail, [mailii]
};

extern TForm14* Form14;
