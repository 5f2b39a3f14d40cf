#include "forms/tform7.h"

#include <QPainter>

TForm7* Form7 = nullptr;

namespace {

// The pins are drawn on a ground of their own colour in the bottom-left pixel, which glyphs
// show as see-through.
constexpr QRgb pinGround = qRgb(255, 0, 255);

QImage pinLyingOnItsSide()
{
    QImage image(20, 13, QImage::Format_RGB32);
    image.fill(pinGround);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 6, 7, 6);                   // the needle
    p.fillRect(7, 4, 7, 5, QColor(200, 40, 40));  // the body
    p.drawRect(7, 4, 6, 4);
    p.fillRect(14, 1, 3, 11, QColor(200, 40, 40));  // the head
    p.drawRect(14, 1, 2, 10);
    p.drawLine(17, 6, 19, 6);
    return image;
}

QImage pinSeenFromAbove()
{
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(pinGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setBrush(QColor(250, 200, 200));
    p.drawEllipse(QRectF(4.5, 4.5, 3, 3));
    return image;
}

Image* hiddenGlyph(QWidget* parent, const char* name, int left, int top, const QImage& picture)
{
    auto* image = new Image(parent);
    image->setObjectName(QLatin1String(name));
    image->setPicture(Picture(picture, Picture::Bitmap));
    image->setGeometry(left, top, picture.width(), picture.height());
    image->hide();
    return image;
}

}  // namespace

TForm7::TForm7() : Form(QStringLiteral("Form7"), QStringLiteral("控件窗体"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(115, 557);

    Image6 = hiddenGlyph(this, "Image6", 24, 16, pinLyingOnItsSide());
    Image7 = hiddenGlyph(this, "Image7", 48, 16, pinSeenFromAbove());

    SpeedButton3 = new SpeedButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setGeometry(72, 8, 13, 13);
    SpeedButton3->setFlat(true);
}
