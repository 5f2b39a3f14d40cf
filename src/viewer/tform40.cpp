/*
 * Builds the song-name box: a borderless, always-on-top, semi-transparent 162 by 19 window. A
 * window-filling shape carries the same colour value as the form, with a transparent label over it
 * and a stopped three-second timer. Keys go to Form27's handlers, and the timer and closing go to
 * Timer1Timer and FormClose.
 */
#include "viewer/tform40.h"

#include "viewer/tform27.h"

TForm40* Form40 = nullptr;

TForm40::TForm40() : Form(QStringLiteral("Form40"), QStringLiteral("歌曲名称"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setShowInTaskbar(false);
    setAlphaBlendValue(180);
    setColor(16773360);
    resize(162, 19);

    Shape1 = new Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBrushColor(16773360);
    Shape1->setAlign(Align::Client);
    // Created after the shape, so it is drawn above it; being transparent, it lets the shape show
    // around the text.
    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(3, 3);
    Label1->setTransparent(true);
    Label1->setShowAccelChar(false);
    Label1->setCaption(QStringLiteral("歌曲名称..."));

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(3000);

    // The browser's keyboard map, unchanged.
    onKeyPress = [](QChar& key) { Form27->FormKeyPress(key); };
    onKeyDown = [](int& key, ShiftState shift) { Form27->FormKeyDown(key, shift); };
    onKeyUp = [](int& key, ShiftState shift) { Form27->FormKeyUp(key, shift); };

    Timer1->onTimer = [this] { Timer1Timer(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
