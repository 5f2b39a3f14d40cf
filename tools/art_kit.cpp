/*
 * Implements the shared drawing helpers: palette cycling, blank canvases, vertical gradients, the
 * button face, the 24-unit glyph space, the round pen, the landscape and the bar-and-dot number
 * marks. buttonFace, inGlyphSpace, landscape and numberMarks wrap their state changes in save and
 * restore, so the caller's pen, brush, transform and clip come back unchanged. prepare is the
 * exception: it leaves antialiasing switched on for whoever paints next. Shapes in landscape and
 * numberMarks are placed as fractions of the given rectangle or unit, so they scale to any size.
 */
#include "art_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace Art {

QColor accent(int index)
{
    // Five colours in a fixed order; index 7 gives 7 % 5 = 2, which is sand.
    static const std::array<QColor, 5> cycle{Palette::teal, Palette::faceTop, Palette::sand, Palette::orange,
                                             Palette::coral};
    return cycle[static_cast<size_t>(index) % cycle.size()];
}

QImage canvas(int width, int height, const QColor& fill)
{
    // The fill's alpha decides opacity; with the default paper colour every pixel starts opaque.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the top-left to the bottom-left corner, so the colour changes only
    // with y and every column is the same.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

void buttonFace(QPainter& painter, const QRectF& rect, Face face)
{
    switch (face) {
    case Face::Normal:
        fillVertical(painter, rect, Palette::faceTop, Palette::faceBottom);
        break;
    case Face::Hover:
        fillVertical(painter, rect, Palette::hoverTop, Palette::hoverBottom);
        break;
    case Face::Alert:
        fillVertical(painter, rect, Palette::alertTop, Palette::alertBottom);
        break;
    }

    painter.save();
    // Antialiasing is off so the one-pixel highlight and outline fall on whole pixels instead of
    // blurring across two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a brush, the drawRect below draws only the outline and leaves the gradient visible.
    painter.setBrush(Qt::NoBrush);
    // A gloss on the upper half and a light line just inside the top edge.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height() / 2), QColor(255, 255, 255, 18));
    painter.setPen(QColor(255, 255, 255, 70));
    painter.drawLine(QPointF(rect.left() + 1, rect.top() + 1), QPointF(rect.right() - 1, rect.top() + 1));
    painter.setPen(Palette::ink);
    // An aliased one-pixel rectangle covers one pixel more than its size; the -1 adjustment keeps
    // the right and bottom edges inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void inGlyphSpace(QPainter& painter, const QRectF& box, const std::function<void(QPainter&)>& draw)
{
    // Scaling by the shorter side makes the square fit. A 48 x 32 box gives scale 32 / 24 ≈ 1.33,
    // with 8 spare pixels on each side horizontally.
    const qreal scale = std::min(box.width(), box.height()) / 24.0;
    painter.save();
    // The order matters: move to the box centre, scale, then shift by -12, so design point (12,
    // 12) lands on the centre.
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-12, -12);
    draw(painter);
    painter.restore();
}

QPen strokePen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void landscape(QPainter& painter, const QRectF& rect)
{
    painter.save();
    // Intersecting keeps the sun and hills inside rect while still respecting any clip the caller
    // already set.
    painter.setClipRect(rect, Qt::IntersectClip);
    fillVertical(painter, rect, Palette::skyTop, Palette::skyBottom);

    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal x = rect.left();
    const qreal y = rect.top();

    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::sand);
    // The sun's radius is 16% of the shorter side. A 32 x 20 rect gives radius 3.2, centred at (x
    // + 23.68, y + 6).
    const qreal sun = std::min(w, h) * 0.16;
    painter.drawEllipse(QPointF(x + w * 0.74, y + h * 0.30), sun, sun);

    QPainterPath far;
    far.moveTo(x, y + h * 0.78);
    far.quadTo(x + w * 0.28, y + h * 0.38, x + w * 0.58, y + h * 0.70);
    far.quadTo(x + w * 0.80, y + h * 0.52, x + w, y + h * 0.66);
    far.lineTo(x + w, y + h);
    far.lineTo(x, y + h);
    far.closeSubpath();
    painter.setBrush(Palette::tealLight);
    painter.drawPath(far);

    QPainterPath near;
    near.moveTo(x, y + h * 0.92);
    near.quadTo(x + w * 0.45, y + h * 0.62, x + w, y + h * 0.88);
    near.lineTo(x + w, y + h);
    near.lineTo(x, y + h);
    near.closeSubpath();
    painter.setBrush(Palette::teal);
    painter.drawPath(near);
    painter.restore();
}

void numberMarks(QPainter& painter, const QPointF& centre, int number, qreal unit, const QColor& color)
{
    // Number 12 gives two bars and two dots. A multiple of five gives no dot row, and 0 draws
    // nothing.
    const int bars = number / 5;
    const int dots = number % 5;
    const qreal gap = unit * 0.55;
    const qreal barHeight = unit * 0.75;
    // A bar spans four dots and the three gaps between them, so it is exactly as wide as a full
    // row of four dots.
    const qreal barWidth = unit * 4 + gap * 3;

    // The stack is the bars, the gaps between them and, when there are dots, one dot row plus a
    // gap. Unit 10 and number 7 give 7.5 + 10 + 5.5 = 23.
    qreal height = bars * barHeight + std::max(0, bars - 1) * gap;
    if (dots > 0)
        height += unit + (bars > 0 ? gap : 0);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Starting half the height above centre centres the whole stack vertically.
    qreal top = centre.y() - height / 2;
    if (dots > 0) {
        const qreal rowWidth = dots * unit + (dots - 1) * gap;
        for (int i = 0; i < dots; ++i) {
            // Each dot's left edge, stepping one dot plus one gap, with the whole row centred on
            // centre.x.
            const qreal left = centre.x() - rowWidth / 2 + i * (unit + gap);
            painter.drawEllipse(QRectF(left, top, unit, unit));
        }
        top += unit + gap;
    }
    for (int i = 0; i < bars; ++i) {
        painter.drawRoundedRect(QRectF(centre.x() - barWidth / 2, top, barWidth, barHeight), barHeight / 2,
                                barHeight / 2);
        top += barHeight + gap;
    }
    painter.restore();
}

}  // namespace Art
