#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/timer.h"

#include <QRegion>

#include <optional>

// The sprite window "框架": a borderless window on top of the album that shows one picture and
// is cut to the figure in it, so that only the figure stands on the desktop. In a played album
// it walks along its path of waypoints ([move]) relative to the main window.
class TForm29 : public Form {
public:
    TForm29();

    Image* Image1;    // the sprite picture, hidden; the window paints it itself
    Edit* Edit1;      // the walk state: empty (not started), "vask", "tessoru", "pallimore"
    Button* Button1;  // hidden; its click re-cuts the window to its picture
    // The walk: Timer1 and Timer3 choose the next waypoint forward and backward (one 1 ms tick
    // each), Timer2 and Timer4 step the window one pixel per axis towards it. A press on the main
    // window's background or on this window pauses the stepper in use until the release.
    Timer* Timer1;
    Timer* Timer2;
    Timer* Timer3;
    Timer* Timer4;
    Timer* Timer5;  // removes the path's records after a delete, one per tick
    Timer* Timer6;  // paints the picture, every 30 ms
    // Opens on a right click only once the main window's activation switched it on in design
    // mode.
    PopupMenu* PopupMenu1;
    MenuItem* N1;  // "移动", ticks itself
    MenuItem* N3;  // "一般设置"
    MenuItem* N6;  // "删除"
    // The popup while the sprite settings are open.
    PopupMenu* PopupMenu2;
    MenuItem* N4;  // "加入图片"

    // Cuts the window to its picture: the colour of the picture's top-left pixel is left out.
    void Button1Click();

    void FormActivate();
    void FormClose();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    // The window's mouse handlers; the picture holder's are the same.
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseMove(ShiftState shift, int x, int y);
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void N3Click();
    void N4Click();
    void N6Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The region of the picture's pixels whose colour differs from key, column by column; none
    // when the picture has no such pixel.
    static std::optional<QRegion> BuildColourKeyRegion(const QImage& bitmap, QRgb key);
};

extern TForm29* Form29;
