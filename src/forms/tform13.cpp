#include "forms/tform13.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() : Form(QStringLiteral("Form13"), QStringLiteral("结束窗体"))
{
    setBorderStyle(BorderNone);
    resize(536, 348);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlign(Align::Client);
    Image1->setCenter(true);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAutoPopup(false);
    setPopupMenu(PopupMenu1);
}
