#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/ole_container.h"

// The system-settings window "系统设置窗体": four switches whose captions are their state
// (music, prompt sounds, links, auto-activate), the attachment button and OK. In design mode it
// is a canvas of its own for these six buttons.
class TForm15 : public Form {
public:
    TForm15();

    Image* Image1;               // background picture, hidden until [form15] shows one
    Shape* Shape1;               // border frame, [form15shape]
    Image* Image2;               // the surface over the background that catches the mouse
    SpeedButton* SpeedButton1;   // OK, [ok]
    SpeedButton* SpeedButton37;  // music switch, [music]
    SpeedButton* SpeedButton38;  // prompt-sound switch, [wav]
    SpeedButton* SpeedButton39;  // links switch, [lines]
    SpeedButton* SpeedButton40;  // auto-activate switch, [ende]
    SpeedButton* SpeedButton41;  // runs the attachment, [soft2]
    OleContainer OleContainer1;  // loads and runs "\soft2.dat"

    // PopupMenu1, the buttons' commands in design mode; they act on CurrentElement.
    PopupMenu* PopupMenu1;
    MenuItem* N4;   // "移动", ticks itself: the buttons can be dragged
    MenuItem* N14;  // "一般设置"
    MenuItem* N7;   // "名称转换", the switches only
    MenuItem* N16;  // "字体设置"
    MenuItem* N18;  // "加入图片"
    MenuItem* N22;  // "点击音效"
    MenuItem* N21;  // "手形鼠标"
    MenuItem* N17;  // "透明"
    MenuItem* N15;  // "删除"
    // PopupMenu2, the window's commands on its surface.
    PopupMenu* PopupMenu2;
    MenuItem* N2;  // "移动", ticks itself: the window can be dragged in design mode
    MenuItem* N6;  // "设置边框"
    MenuItem* N1;  // "系统窗体设置"

    // The window: activation chooses the interface file behind DialogIni.
    void FormActivate();
    // The window closed by the desktop (its close, Alt+F4) or by close(): as its OK does, it gives
    // the main window and the sprite window back to the user unless it is active together with
    // them ([form15] "checked").
    void FormClose();
    // The buttons' clicks: the four switches, the attachment and OK.
    void SpeedButton37Click();
    void SpeedButton38Click();
    void SpeedButton39Click();
    void SpeedButton40Click();
    void SpeedButton41Click();
    void SpeedButton1Click();
    // The surface: placement of the armed button, the window's drag, the focus frame.
    void Image2MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Image2MouseMove(ShiftState shift, int x, int y);
    void Image2MouseUp(MouseButton button, ShiftState shift, int x, int y);
    // Played without its OK button, Escape and a click on the background close the window.
    void FormKeyDown(int& key, ShiftState shift);
    void Image2Click();
    // The mouse trio of a button, by its section ("music", "wav", "lines", "ende", "soft2",
    // "ok"): SpeedButton37MouseDown and its siblings.
    void ElementMouseDown(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    void ElementMouseMove(const QString& section, ShiftState shift, int x, int y);
    void ElementMouseUp(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    // The popup commands.
    void N14Click();
    void N7Click();
    void N16Click();
    void N18Click();
    void N22Click();
    void N21Click();
    void N17Click();
    void N15Click();
    void N6Click();
    void N1Click();
    void PopupMenu1Change();

    // The button of a section of this window; nullptr for any other name.
    SpeedButton* elementButton(const QString& section) const;
};

extern TForm15* Form15;
