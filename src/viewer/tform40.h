#pragma once

#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/timer.h"

// The window "歌曲名称": the song-name box, shown for three seconds below the music bar after
// the bar changed the song. It takes the keys as the browser does.
class TForm40 : public Form {
public:
    TForm40();

    Shape* Shape1;  // the frame, filling the window
    Label* Label1;  // the song's file name
    Timer* Timer1;  // hides the box

    void Timer1Timer();
    void FormClose(CloseAction& action);
};

extern TForm40* Form40;
