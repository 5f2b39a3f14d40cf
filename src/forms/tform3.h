#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/media_player.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"

#include <array>

// The main window "主窗体": the designer's canvas and the window of a played album. It holds a
// fixed stock of pre-built element components, all hidden until a design shows them; the
// element catalogue ties each to its section of the interface file. The families of numbered
// components are kept in arrays indexed by the component's number (SpeedButtons[11] is
// SpeedButton11); index 0 is unused.
class TForm3 : public Form {
public:
    TForm3();

    std::array<SpeedButton*, 49> SpeedButtons{};
    std::array<Image*, 66> Images{};
    std::array<Label*, 52> Labels{};
    std::array<Shape*, 9> Shapes{};
    std::array<PopupMenu*, 9> PopupMenus{};

    Panel* Panel1;  // the picture browser, holding Image62 .. Image64, Shape7 and Shape8
    Memo* Memo1;    // the text box

    // Hidden buttons whose click handlers serve as shared procedures and whose captions serve
    // as flags.
    Button* Button1;
    Button* Button2;
    Button* Button3;
    Button* Button4;
    Button* Button5;
    Button* Button6;
    Button* Button7;
    Button* Button8;
    Button* Button9;
    Button* Button10;
    Button* Button11;
    Button* Button12;

    // Hidden edits holding shared values.
    Edit* Edit1;
    Edit* Edit2;
    Edit* Edit3;
    Edit* Edit4;
    Edit* Edit5;
    Edit* Edit6;
    Edit* Edit7;
    Edit* Edit8;
    Edit* Edit9;
    Edit* Edit10;

    MediaPlayer* MediaPlayer1;  // every element's click and hover sound
    MediaPlayer* MediaPlayer2;  // the background song list

    Timer* Timer1;
    Timer* Timer2;
    Timer* Timer3;
    Timer* Timer4;
    Timer* Timer5;

    // The component of an element by its component name ("SpeedButton11", "Image8", "Label45",
    // "Shape2", "Memo1", "Panel1"); nullptr for any other name.
    QWidget* component(const QString& name) const;
    // The component of an element by its section name ("button1", "spicture3"); nullptr for a
    // name that is no element of this window.
    QWidget* elementComponent(const QString& section) const;

    // Hidden commands. Button10 "注释": switches the hints of the listed controls of the
    // designer, the palette, the canvas and the dialogs by the designer's option "显示控件注释".
    // Button11 "哪一个按钮先按下": presses the start element named by [form25] "down", then
    // empties its own caption, which the sound gate reads as its mute marker.
    void Button10Click();
    void Button11Click();

    // The picture browser's loader (Button8 "载入图像"): shows the picture file named by Edit6
    // in the browser panel and the magnifier, and hands it to the full-screen browser when the
    // system-settings window's switches ask for it. Timer1 fits the picture into the panel
    // after a password prompt.
    void Button8Click();
    void Timer1Timer();

private:
    void createComponents();
    void describeElements();
};

extern TForm3* Form3;
