/*
 * Builds the borderless end window, which has a centred client-filling image with the built-in end
 * picture, a disabled timer and a right-click menu with one settings item. The constructor binds
 * the timer, the menu item, the image click and key presses to the form's handlers.
 */
#include "forms/tform13.h"

#include "forms/album_window_pictures.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() : Form(QStringLiteral("Form13"), QStringLiteral("结束窗体"))
{
    setBorderStyle(BorderNone);
    resize(536, 348);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlign(Align::Client);
    Image1->setCenter(true);
    // This built-in picture stays until other code sets a different one.
    Image1->setPicture(defaultEndPicture());

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer stays off until something enables it.
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1Timer(); };
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // With auto-popup off, a right click does not open the menu by itself.
    PopupMenu1->setAutoPopup(false);
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("结束窗体设置"));
    N1->onClick = [this] { N1Click(); };
    setPopupMenu(PopupMenu1);
    // The form and the image share one menu, so a right click on either one reaches the same item.
    Image1->setPopupMenu(PopupMenu1);
    Image1->events.onClick = [this] { Image1Click(); };
    onKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
}
