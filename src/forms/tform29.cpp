#include "forms/tform29.h"

#include <QPainter>

TForm29* Form29 = nullptr;

TForm29::TForm29() : Form(QStringLiteral("Form29"), QStringLiteral("框架"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setColor(0);  // black
    resize(309, 250);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoSize(true);
    Image1->hide();

    Edit1 = new Edit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    Button1 = new Button(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    Button1->events.onClick = [this] { Button1Click(); };

    Timer2 = new Timer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    Timer4 = new Timer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setEnabled(false);
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAutoPopup(false);
    setPopupMenu(PopupMenu1);
}

void TForm29::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    const QImage picture = Image1->picture().image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}
