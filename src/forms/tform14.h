#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

// The about window "关于窗体": a picture with an OK button and the album's home-page and
// e-mail titles. In design mode it is a canvas of its own for these three elements.
class TForm14 : public Form {
public:
    TForm14();

    Image* Image1;              // background picture
    Shape* Shape1;              // border frame, [form14shape]
    Image* Image2;              // the surface over the background that catches the mouse
    SpeedButton* SpeedButton1;  // OK, [ok2]
    Label* Label38;             // home page, [htmii]
    Label* Label39;             // e-mail, [mailii]

    // PopupMenu1, the OK button's commands in design mode.
    PopupMenu* PopupMenu1;
    MenuItem* N4;   // "移动"
    MenuItem* N14;  // "一般设置"
    MenuItem* N16;  // "字体设置"
    MenuItem* N18;  // "加入图片"
    MenuItem* N22;  // "点击音效"
    MenuItem* N21;  // "手形鼠标"
    MenuItem* N17;  // "透明"
    MenuItem* N15;  // "删除"
    // PopupMenu4, the titles' commands.
    PopupMenu* PopupMenu4;
    MenuItem* N29;  // "移动"
    MenuItem* N31;  // "连接设置"
    MenuItem* N32;  // "一般设置"
    MenuItem* N33;  // "字体设置"
    MenuItem* N34;  // "转换字体"
    MenuItem* N36;  // "点击音效"
    MenuItem* N41;  // "自动大小"
    MenuItem* N37;  // "手形鼠标"
    MenuItem* N38;  // "透明"
    MenuItem* N40;  // "删除"
    // PopupMenu2, the window's commands on its surface.
    PopupMenu* PopupMenu2;
    MenuItem* N2;  // "移动"
    MenuItem* N6;  // "设置边框"
    MenuItem* N1;  // "关于窗体设置"

    void FormActivate();
    // The window closed by the desktop (its close, Alt+F4) or by close(): as its OK does, it gives
    // the main window and the sprite window back to the user unless it is active together with
    // them ([form14] "checked").
    void FormClose();
    void SpeedButton1Click();
    // The titles' clicks open the home page and write the e-mail.
    void Label38Click();
    void Label39Click();
    void Image2MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Image2MouseMove(ShiftState shift, int x, int y);
    void Image2MouseUp(MouseButton button, ShiftState shift, int x, int y);
    // Played without its OK button, Escape and a click on the background close the window.
    void FormKeyDown(int& key, ShiftState shift);
    void Image2Click();
    // The mouse trio of an element by its section ("ok2", "htmii", "mailii"): SpeedButton1MouseDown,
    // Label38MouseMove and their siblings.
    void ElementMouseDown(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    void ElementMouseMove(const QString& section, ShiftState shift, int x, int y);
    void ElementMouseUp(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    // The OK button's commands.
    void N14Click();
    void N16Click();
    void N18Click();
    void N22Click();
    void N21Click();
    void N17Click();
    void N15Click();
    // The titles' commands.
    void N31Click();
    void N32Click();
    void N33Click();
    void N34Click();
    void N36Click();
    void N41Click();
    void N37Click();
    void N38Click();
    void N40Click();
    // The window's commands.
    void N6Click();
    void N1Click();

    // The title of "htmii" or "mailii"; nullptr for any other name.
    Label* elementTitle(const QString& section) const;
};

extern TForm14* Form14;
