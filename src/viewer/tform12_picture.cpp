#include "viewer/tform12_picture.h"

#include "forms/splash_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 349;
// Where the night-blue ground ends and the light foot begins.
constexpr int kFootTop = 190;

void drawTurned(QPainter& painter, const QImage& image, const QPointF& centre, qreal angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.drawImage(QPointF(-image.width() / 2.0, -image.height() / 2.0), image);
    painter.restore();
}

QImage drawAboutBoxPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    splashart::paintNightSky(p, QRect(0, 0, kWidth, kFootTop), QPointF(170, 70), 220);
    splashart::paintProductTitle(p, 12, 30, 300);

    // The foot: light, so that the version label's black text and the button read on it.
    QLinearGradient foot(0, kFootTop, 0, kHeight);
    foot.setColorAt(0, QColor(246, 249, 253));
    foot.setColorAt(1, QColor(222, 231, 242));
    p.fillRect(QRect(0, kFootTop, kWidth, kHeight - kFootTop), foot);
    QLinearGradient shade(0, kFootTop, 0, kFootTop + 10);
    shade.setColorAt(0, QColor(9, 24, 48, 60));
    shade.setColorAt(1, QColor(9, 24, 48, 0));
    p.fillRect(QRect(0, kFootTop, kWidth, 10), shade);
    p.fillRect(QRect(0, kFootTop - 2, kWidth, 2), QColor(150, 200, 255));

    // Album pages fanned over the edge between the two, with the disc behind them.
    p.setOpacity(0.9);
    drawTurned(p, splashart::disc(), QPointF(400, 118), 0);
    p.setOpacity(1);
    drawTurned(p, splashart::photoCard(92, 120, QColor(120, 170, 230), QColor(210, 230, 250), 1), QPointF(352, 150),
               -12);
    drawTurned(p, splashart::photoCard(92, 120, QColor(250, 150, 90), QColor(255, 220, 160), 0), QPointF(404, 176), 8);

    // The maker's plate on the row of the OK button, under a rule.
    p.setPen(QPen(QColor(150, 175, 210), 1));
    p.drawLine(QPointF(7, 282.5), QPointF(kWidth - 7, 282.5));
    p.drawImage(QPoint(7, 295), splashart::makerPlate());
    p.end();
    return image;
}

}  // namespace

Picture aboutBoxPicture()
{
    return Picture::drawnWhenUsed(QSize(kWidth, kHeight), Picture::Bitmap, drawAboutBoxPicture);
}
