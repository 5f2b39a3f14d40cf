/*
 * Gives the end and about windows pictures whose size is known at once but whose pixels
 * titledGround paints only on first use, through Picture::drawnWhenUsed.
 */
#include "forms/album_window_pictures.h"

#include "forms/splash_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A soft blue ground with a title and a line under it, centred.
QImage titledGround(int width, int height, const QString& title, const QString& line, int titleHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0.0, QColor(214, 232, 250));
    ground.setColorAt(1.0, QColor(120, 164, 214));
    p.fillRect(image.rect(), ground);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(width * 0.8, height * 0.2), 20.0 + i * 24, 20.0 + i * 24);
    p.setPen(QColor(24, 52, 96));
    p.setFont(splashart::font(titleHeight, true));
    // For the end picture (height 348, title height 40) the title box runs from y 94 to 174, and
    // the line box below it from y 187 to 227.
    p.drawText(QRect(0, height / 2 - titleHeight * 2, width, titleHeight * 2), Qt::AlignCenter, title);
    p.setPen(QColor(40, 72, 120));
    p.setFont(splashart::font(titleHeight / 2, false));
    p.drawText(QRect(0, height / 2 + titleHeight / 3, width, titleHeight), Qt::AlignCenter, line);
    return image;
}

}  // namespace

Picture defaultEndPicture()
{
    return Picture::drawnWhenUsed(QSize(536, 348), Picture::Jpeg, [] {
        return titledGround(536, 348, QStringLiteral("谢谢使用"), QStringLiteral("MorphaluxXP"), 40);
    });
}

Picture defaultAboutPicture()
{
    return Picture::drawnWhenUsed(QSize(183, 280), Picture::Jpeg, [] {
        return titledGround(183, 280, QStringLiteral("关于"), QStringLiteral("MorphaluxXP"), 28);
    });
}
