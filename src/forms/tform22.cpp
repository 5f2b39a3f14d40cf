#include "forms/tform22.h"

#include <QPainter>

TForm22* Form22 = nullptr;

TForm22::TForm22() : Form(QStringLiteral("Form22"), QStringLiteral("小图像浏览器"))
{
    setBorderStyle(BorderNone);
    // The magnifier shows under the pointer while a button is held on the album's window; it
    // must not take the activation from that window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(138, 150);
    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(0, 0, 138, 150);
    Image1->setAutoSize(true);
    Image1->hide();
}

void TForm22::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(Image1->pos(), Image1->picture().image());
}
