#pragma once

#include "platform/controls/form.h"
#include "platform/controls/speed_button.h"

// The window "音乐控制条": the viewer's music bar.
class TForm39 : public Form {
public:
    TForm39();

    // The play button; its caption is the viewer music's play state: "||" playing, "|>" stopped.
    SpeedButton* FlatSpeedButton7;
};

extern TForm39* Form39;
