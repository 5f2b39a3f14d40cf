#pragma once

#include "platform/controls/form.h"
#include "platform/controls/speed_button.h"

#include <array>

// The image browser's control bar "控制栏": a thin, semi-transparent bar of ten flat buttons
// floating over the bottom of the browser. It takes the keys and the wheel as the browser does.
class TForm38 : public Form {
public:
    TForm38();

    SpeedButton* FlatSpeedButton1;   // 放大
    SpeedButton* FlatSpeedButton2;   // 缩小
    SpeedButton* FlatSpeedButton3;   // 实际大小
    SpeedButton* FlatSpeedButton4;   // 最适合缩放
    SpeedButton* FlatSpeedButton5;   // |< first picture
    SpeedButton* FlatSpeedButton6;   // <  previous picture
    SpeedButton* FlatSpeedButton7;   // auto play; its caption is the state: "||" on, "|>" off
    SpeedButton* FlatSpeedButton8;   // >  next picture
    SpeedButton* FlatSpeedButton9;   // >| last picture
    SpeedButton* FlatSpeedButton10;  // 最小化

    void FlatSpeedButton1Click();
    void FlatSpeedButton2Click();
    void FlatSpeedButton3Click();
    void FlatSpeedButton4Click();
    void FlatSpeedButton5Click();
    void FlatSpeedButton6Click();
    void FlatSpeedButton7Click();
    void FlatSpeedButton8Click();
    void FlatSpeedButton9Click();
    void FlatSpeedButton10Click();
    // The wheel turns the browser's pictures (Tform27::FormMouseWheel).
    void FormMouseWheel(int delta);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

extern TForm38* Form38;
