/*
 * Draws the program's built-in pictures with QPainter. paintNightSky and paintProductTitle paint
 * onto a painter the caller owns and restore its state afterwards. photoCard, disc and makerPlate
 * each return a new image that starts from a transparent blank. Most measures are fixed pixels;
 * the sky's rays and the photo scenes scale with the area they are given.
 */
#include "forms/splash_art.h"

#include "platform/font_def.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace splashart {

namespace {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is premultiplied ARGB filled transparent, so everything outside the rounded cards
    // and the disc stays see-through when the image is drawn over other pictures.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QFont font(int pixelHeight, bool bold)
{
    FontDef def;
    def.name = QStringLiteral("宋体");
    def.height = -pixelHeight;
    def.bold = bold;
    QFont font = def.toQFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The rays are laid out for the 640 x 480 splash and stretched to any other area.
void paintNightSky(QPainter& painter, const QRect& area, const QPointF& glowCentre, qreal glowRadius)
{
    // save and restore bracket every change of hint, pen and clip, so the caller's painter comes
    // back as it came.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, area.top(), 0, area.top() + area.height());
    sky.setColorAt(0.0, QColor(9, 24, 48));
    sky.setColorAt(0.6, QColor(22, 62, 104));
    sky.setColorAt(1.0, QColor(40, 96, 140));
    painter.fillRect(area, sky);

    // Outside glowRadius the radial gradient pads with its last stop, whose alpha is 0, so this
    // second fill over the whole area only tints the circle.
    QRadialGradient glow(glowCentre, glowRadius);
    glow.setColorAt(0.0, QColor(120, 180, 255, 70));
    glow.setColorAt(1.0, QColor(120, 180, 255, 0));
    painter.fillRect(area, glow);

    // Only the horizontal is scaled, so each ray runs from the bottom edge to the top edge
    // whatever the height. At 640 wide, ray 0 goes from x 150 to 330 and ray 8 from 510 to 426, so
    // the rays lean inwards towards the top.
    const qreal sx = area.width() / 640.0;
    painter.setClipRect(area);
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int i = 0; i < 9; ++i) {
        painter.drawLine(QPointF(area.left() + (150 + i * 45) * sx, area.top() + area.height()),
                         QPointF(area.left() + (330 + i * 12) * sx, area.top()));
    }
    painter.restore();
}

void paintProductTitle(QPainter& painter, int left, int top, int width)
{
    // The block is 122 pixels high: the name in 0..52, the version in 54..78, the rule at 90
    // (inset 50 from each side) and the description line in 100..122.
    painter.save();
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(font(40, true));
    painter.drawText(QRect(left, top, width, 52), Qt::AlignCenter, QStringLiteral("MorphaluxXP"));
    painter.setPen(QColor(150, 200, 255));
    painter.setFont(font(18, true));
    painter.drawText(QRect(left, top + 54, width, 24), Qt::AlignCenter, QStringLiteral("V3.05"));
    painter.setPen(QPen(QColor(150, 200, 255, 160), 1));
    painter.drawLine(left + 50, top + 90, left + width - 50, top + 90);
    painter.setPen(QColor(225, 235, 250));
    painter.setFont(font(16));
    painter.drawText(QRect(left, top + 100, width, 22), Qt::AlignCenter,
                     QStringLiteral("电子相册 · 光盘菜单 · 介面设计"));
    painter.restore();
}

QImage photoCard(int width, int height, const QColor& top, const QColor& bottom, int scene)
{
    QImage image = blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The card leaves room for its shadow, which is offset by 3. For a 120 x 100 image the card
    // spans x 2..115 and its shadow x 5..118, both inside the image.
    const QRectF card(2, 2, width - 7, height - 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(card.translated(3, 3), 4, 4);
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(card, 4, 4);

    // The photo is inset 7 pixels on three sides and 20 at the bottom, which leaves a strip for
    // the caption line. For the card above, the photo spans 9..108 by 9..75 and the line sits at y
    // 85.
    const QRectF photo = card.adjusted(7, 7, -7, -20);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(photo, sky);
    p.save();
    // The clip lets the mountain start 4 pixels outside the photo without painting over the white
    // border.
    p.setClipRect(photo);
    const qreal w = photo.width();
    const qreal h = photo.height();
    const qreal x = photo.left();
    const qreal y = photo.top();
    // Every scene is placed in fractions of the photo's width and height, so it scales with the
    // card. Any scene number other than 0, 1 or 2 draws the flowers.
    switch (scene) {
    case 0: {  // sun over the hills
        p.setBrush(QColor(255, 214, 110));
        p.drawEllipse(QPointF(x + w * 0.68, y + h * 0.34), w * 0.14, w * 0.14);
        QPainterPath hills;
        hills.moveTo(x, y + h);
        hills.lineTo(x, y + h * 0.7);
        hills.quadTo(x + w * 0.3, y + h * 0.45, x + w * 0.55, y + h * 0.68);
        hills.quadTo(x + w * 0.8, y + h * 0.5, x + w, y + h * 0.62);
        hills.lineTo(x + w, y + h);
        p.setBrush(QColor(54, 110, 70));
        p.drawPath(hills);
        break;
    }
    case 1: {  // mountains with snow
        QPainterPath mountain;
        mountain.moveTo(x - 4, y + h);
        mountain.lineTo(x + w * 0.38, y + h * 0.3);
        mountain.lineTo(x + w * 0.62, y + h * 0.62);
        mountain.lineTo(x + w * 0.8, y + h * 0.42);
        mountain.lineTo(x + w + 4, y + h);
        p.setBrush(QColor(70, 84, 120));
        p.drawPath(mountain);
        QPainterPath snow;
        snow.moveTo(x + w * 0.38, y + h * 0.3);
        snow.lineTo(x + w * 0.3, y + h * 0.42);
        snow.lineTo(x + w * 0.46, y + h * 0.42);
        snow.closeSubpath();
        p.setBrush(QColor(245, 248, 255));
        p.drawPath(snow);
        break;
    }
    case 2: {  // the sea with a sail
        p.setBrush(QColor(30, 90, 150));
        p.drawRect(QRectF(x, y + h * 0.6, w, h * 0.4));
        QPainterPath sail;
        sail.moveTo(x + w * 0.5, y + h * 0.22);
        sail.lineTo(x + w * 0.5, y + h * 0.58);
        sail.lineTo(x + w * 0.28, y + h * 0.58);
        sail.closeSubpath();
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(sail);
        p.setBrush(QColor(120, 70, 40));
        p.drawRect(QRectF(x + w * 0.26, y + h * 0.58, w * 0.34, h * 0.05));
        break;
    }
    default: {  // flowers
        p.setBrush(QColor(60, 120, 60));
        p.drawRect(QRectF(x, y + h * 0.7, w, h * 0.3));
        const QColor petals[] = {QColor(240, 90, 120), QColor(250, 200, 60), QColor(200, 110, 230)};
        for (int i = 0; i < 3; ++i) {
            // The flower centres sit at 0.22, 0.50 and 0.78 of the width, with the middle one
            // lower (0.6 of the height instead of 0.5). Each flower has five petals at 72-degree
            // steps, 6 pixels from its centre.
            const QPointF c(x + w * (0.22 + i * 0.28), y + h * (0.5 + (i % 2) * 0.1));
            p.setPen(QPen(QColor(50, 110, 50), 2));
            p.drawLine(c, QPointF(c.x(), y + h));
            p.setPen(Qt::NoPen);
            p.setBrush(petals[i]);
            for (int k = 0; k < 5; ++k) {
                const qreal angle = k * 72.0 * M_PI / 180.0;
                p.drawEllipse(c + QPointF(std::cos(angle) * 6, std::sin(angle) * 6), 5, 5);
            }
            p.setBrush(QColor(255, 240, 150));
            p.drawEllipse(c, 3.5, 3.5);
        }
        break;
    }
    }
    p.restore();
    p.setPen(QColor(120, 120, 120));
    p.drawLine(QPointF(card.left() + 12, card.bottom() - 10), QPointF(card.right() - 12, card.bottom() - 10));
    return image;
}

QImage disc()
{
    QImage image = blank(157, 157);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(76, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // With centre 76 and radius 72, the disc (4..148) and its shadow offset by 3 (7..151) both fit
    // inside 157 pixels.
    p.drawEllipse(c + QPointF(3, 3), 72, 72);
    // The sheen starts at 30 degrees, and its first and last stops share one colour, so the sweep
    // shows no seam.
    QConicalGradient sheen(c, 30);
    sheen.setColorAt(0.0, QColor(220, 230, 245));
    sheen.setColorAt(0.15, QColor(255, 210, 240));
    sheen.setColorAt(0.3, QColor(200, 240, 255));
    sheen.setColorAt(0.5, QColor(235, 240, 250));
    sheen.setColorAt(0.65, QColor(255, 245, 200));
    sheen.setColorAt(0.8, QColor(210, 225, 255));
    sheen.setColorAt(1.0, QColor(220, 230, 245));
    p.setBrush(sheen);
    p.setPen(QPen(QColor(150, 160, 180), 1));
    p.drawEllipse(c, 72, 72);
    p.setBrush(QColor(190, 200, 215));
    p.drawEllipse(c, 22, 22);
    p.setBrush(Qt::transparent);
    // Clear mode sets the pixels under the 9-pixel circle to full transparency, punching the hole
    // through the hub. A transparent brush in the normal mode would leave those pixels unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(c, 9, 9);
    return image;
}

QImage makerPlate()
{
    QImage image = blank(161, 44);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glass(0, 0, 0, 44);
    glass.setColorAt(0, QColor(60, 110, 170));
    glass.setColorAt(1, QColor(20, 50, 90));
    p.setPen(QPen(QColor(150, 200, 255), 1));
    p.setBrush(glass);
    // The half-pixel offset puts the 1-pixel border on pixel centres, and 160 x 43 then fits
    // inside the 161 x 44 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 160, 43), 8, 8);
    p.setPen(QColor(255, 255, 255));
    p.setFont(font(18, true));
    p.drawText(QRect(0, 2, 161, 26), Qt::AlignCenter, QStringLiteral("Quellmark"));
    p.setPen(QColor(180, 210, 240));
    p.setFont(font(11));
    p.drawText(QRect(0, 26, 161, 15), Qt::AlignCenter, QStringLiteral("MorphaluxXP 设计室"));
    return image;
}

}  // namespace splashart
