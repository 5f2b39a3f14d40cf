#pragma once

#include "model/element_catalogue.h"

#include "platform/controls/buttons.h"
#include "platform/controls/flat_group_box.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"

// The control palette "控件窗体": the narrow window of design mode at the left edge of the
// screen, from which elements are added to the main window. It stays where it is (pinned) or
// slides out of sight (auto-hide), as the caption of its pin button says.
//
// Its eight items each add an element of one family: the next free element gets its default
// section and is armed for the next click on the main window. The armed kind is held by the
// palette's controls: Label1 holds the section name (or a group kind of the designer's tools,
// "clear" or nothing), and while a main or sub button is armed SpeedButton1 reads "Sbutton1" ..
// "Sbutton10" and SpeedButton2 "Button1" .. "Button20" instead of "主按钮" and "副按钮".
class TForm7 : public Form {
public:
    TForm7();

    Shape* Shape1;              // the background, filling the window
    FlatGroupBox* GroupBox1;    // "主控件："
    SpeedButton* SpeedButton1;  // "主按钮"
    SpeedButton* SpeedButton2;  // "副按钮"
    Image* Image2;              // main images
    Image* Image3;              // sub images
    Label* Label2;              // "主标题"
    Label* Label3;              // "副标题"
    // The pin button: caption one blank = auto-hide, empty = pinned. Its glyph is the picture of
    // Image6 while auto-hide is on and of Image7 while pinned.
    SpeedButton* SpeedButton3;
    Image* Image6;            // hidden: the pin lying on its side
    Image* Image7;            // hidden: the pin seen from above
    FlatGroupBox* GroupBox2;  // "装饰控件："
    Image* Image1;            // decoration images
    Image* Image5;            // frames
    Label* Label1;            // hidden: the armed kind
    Image* Image4;            // the picture at the foot of the palette
    Button* Button1;          // hidden: "窗口返回"

    PopupMenu* PopupMenu1;  // of the eight items
    MenuItem* N1;           // "删除"
    MenuItem* N2;           // "帮助", hidden

    Timer* Timer1;  // slide in, 1 ms
    Timer* Timer2;  // slide out, 1 ms
    Timer* Timer3;  // the pointer watch of auto-hide, 100 ms
    Timer* Timer4;  // the pause between two pointer watches, 100 ms

    // The window.
    void FormActivate();
    void FormClose();
    // The mouse moves over the background and both group boxes: slide in.
    void Shape1MouseMove();
    void Image4MouseMove();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Button1Click();
    void SpeedButton3Click();

    // The add commands of the items, also run by the designer's controls menu.
    void SpeedButton1Click();  // a main button
    void SpeedButton2Click();  // a sub button
    void Label2Click();        // a main title
    void Label3Click();        // a sub title
    void Image2Click();        // a main image
    void Image3Click();        // a sub image
    void Image1Click();        // a decoration image
    void Image5Click();        // a frame

    // The mouse move and press of the item of a family: the move makes the family's
    // highest-numbered shown element the current element, a right press while the family shows
    // no element empties it. "删除" then deletes the current element.
    void ItemMouseMove(ElementFamily family);
    void ItemMouseDown(ElementFamily family, MouseButton button);
    void N1Click();

private:
    void createItems();
    void createDecorationItems();
    void createHiddenControls();
    void bindItem(VclControl<QWidget>* item, ElementFamily family, void (TForm7::*add)());
};

extern TForm7* Form7;
