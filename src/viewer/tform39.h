#pragma once

#include "platform/controls/form.h"
#include "platform/controls/speed_button.h"

// The window "音乐控制条": the viewer's music bar, a small translucent strip over the top of the
// image browser with the buttons first, previous, play or stop, next and last song. It takes the
// keys and the wheel as the browser does.
class TForm39 : public Form {
public:
    TForm39();

    SpeedButton* FlatSpeedButton5;  // |< first song
    SpeedButton* FlatSpeedButton6;  // <  previous song
    // The play button; its caption is the viewer music's play state: "||" playing, "|>" stopped.
    SpeedButton* FlatSpeedButton7;
    SpeedButton* FlatSpeedButton8;  // >  next song
    SpeedButton* FlatSpeedButton9;  // >| last song

    void FlatSpeedButton5Click();
    void FlatSpeedButton6Click();
    void FlatSpeedButton7Click();
    void FlatSpeedButton8Click();
    void FlatSpeedButton9Click();
    // The wheel turns the browser's pictures (Tform27::FormMouseWheel).
    void FormMouseWheel(int delta);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

extern TForm39* Form39;
