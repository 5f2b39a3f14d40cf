#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/timer.h"

// The end window "结束窗体": the picture a played album shows for a while after it is closed.
class TForm13 : public Form {
public:
    TForm13();

    Image* Image1;  // the end picture, filling the window, centred
    Timer* Timer1;  // ends the program; off until the album closes
};

extern TForm13* Form13;
