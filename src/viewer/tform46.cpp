/*
 * Builds the lyrics bar: a borderless, always-on-top 286 by 25 window kept out of the taskbar. A
 * coloured shape of the same size fills it, with a hidden transparent label, a hidden button and a
 * stopped 1 ms timer. Keys go to Form27's handlers, and the button, the timer and closing go to
 * their own handlers.
 */
#include "viewer/tform46.h"

#include "viewer/tform27.h"

TForm46* Form46 = nullptr;

TForm46::TForm46() : Form(QStringLiteral("Form46"), QStringLiteral("歌词显示条"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setShowInTaskbar(false);
    // A top of -88 with a height of 25 puts the whole window above y 0 as built.
    setGeometry(0, -88, 286, 25);

    Shape1 = new Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBrushColor(16775159);
    Shape1->setBounds(0, 0, 286, 25);
    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 6);
    Label1->setTransparent(true);
    Label1->setShowAccelChar(false);
    Label1->hide();
    Button1 = new Button(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("歌词显示"));
    Button1->hide();

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(1);

    // The browser's keyboard map, unchanged.
    onKeyPress = [](QChar& key) { Form27->FormKeyPress(key); };
    onKeyDown = [](int& key, ShiftState shift) { Form27->FormKeyDown(key, shift); };
    onKeyUp = [](int& key, ShiftState shift) { Form27->FormKeyUp(key, shift); };

    Button1->events.onClick = [this] { Button1Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
