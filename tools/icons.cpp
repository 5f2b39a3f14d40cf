#include "icons.h"

#include "art_kit.h"
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>

using namespace Art;

namespace Icons {
namespace {

QColor kindColour(FileKind kind)
{
    switch (kind) {
    case FileKind::Bmp:
        return Palette::faceTop;
    case FileKind::Jpg:
        return Palette::teal;
    case FileKind::Ptt:
        return Palette::orange;
    case FileKind::Pst:
        return Palette::coral;
    }
    // Reached only by a value outside the four listed kinds.
    return Palette::ink;
}

// The kind's mark inside the sheet's picture area.
void kindMark(QPainter& painter, FileKind kind, const QRectF& area)
{
    switch (kind) {
    case FileKind::Bmp: {
        // A grid of coloured pixels.
        const qreal cell = area.width() / 4;
        painter.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                painter.setBrush(accent(row * 4 + column + row));
                painter.drawRect(
                    QRectF(area.left() + column * cell, area.top() + row * area.height() / 3, cell, area.height() / 3));
            }
        }
        break;
    }
    case FileKind::Jpg:
        landscape(painter, area);
        break;
    case FileKind::Ptt:
        // Rows of a picture written line by line.
        painter.setPen(strokePen(kindColour(kind), area.height() / 6));
        for (int row = 0; row < 4; ++row) {
            const qreal y = area.top() + area.height() * (row + 0.5) / 4;
            const qreal length = area.width() * (row % 2 ? 0.7 : 1.0);
            painter.drawLine(QPointF(area.left() + area.height() / 12, y),
                             QPointF(area.left() + length - area.height() / 12, y));
        }
        break;
    case FileKind::Pst:
        // A scrambled picture: locked.
        inGlyphSpace(painter, area, [&](QPainter& p) { Glyph::lock(p, kindColour(kind)); });
        break;
    }
}

// The sheet in a 32 x 32 design square.
void sheet(QPainter& painter, FileKind kind)
{
    QPainterPath outline;
    outline.moveTo(5, 2);
    outline.lineTo(20, 2);
    outline.lineTo(27, 9);
    outline.lineTo(27, 30);
    outline.lineTo(5, 30);
    outline.closeSubpath();
    // Square caps and miter joins keep the sheet's corners sharp.
    painter.setPen(QPen(Palette::ink, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Palette::paper);
    painter.drawPath(outline);

    painter.save();
    // Clipping to the outline gives the band the sheet's shape. The outline is drawn again after
    // restore, so the band does not cover the border.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(5, 22, 22, 8), kindColour(kind));
    painter.restore();
    painter.drawPath(outline);

    painter.setBrush(QColor(0xd9, 0xd3, 0xc5));
    // The folded corner fills the notch that the outline leaves between (20, 2) and (27, 9).
    painter.drawPolygon(QPolygonF{{20, 2}, {20, 9}, {27, 9}});
    kindMark(painter, kind, QRectF(8.5, 9.5, 13, 10));
}

QPainterPath roundedBar(const QRectF& rect)
{
    QPainterPath path;
    // A radius of half the shorter side rounds the ends fully: a 5 x 18 bar gets radius 2.5.
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath thickLine(QPointF from, QPointF to, qreal width)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    // createStroke returns the stroke's outline as a fillable path, so it can be united with the
    // other shapes with |=.
    return stroker.createStroke(line);
}

// A white hand with a black outline and the creases between the fingers, drawn without
// antialiasing: a cursor reads best with hard pixel edges.
QImage handImage(const QPainterPath& hand, const QList<QLineF>& creases)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A width-0 pen is one pixel wide at any scale. prepare is not called, so edges stay aliased.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // simplified merges the overlapping parts into one outline, so no seams show inside the hand.
    painter.drawPath(hand.simplified());
    painter.drawLines(creases);
    return image;
}

}  // namespace

QImage fileTypeIcon(FileKind kind, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    // Scaling by size / 32 maps the design square onto the image; size 16 gives 0.5.
    painter.scale(size / 32.0, size / 32.0);
    sheet(painter, kind);
    return image;
}

QImage viewerPlaceholder(FileKind kind)
{
    QImage image = canvas(120, 90);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 120, 90), Palette::paper, QColor(0xe4, 0xdf, 0xd3));
    // Centres an 80-unit square in 120 x 90: an offset of (20, 5), then a scale of 2.5.
    painter.translate(60 - 40, 45 - 40);
    painter.scale(80 / 32.0, 80 / 32.0);
    sheet(painter, kind);
    return image;
}

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 0, 64, 64);
    tile.setColorAt(0, Palette::hoverTop);
    tile.setColorAt(1, Palette::faceBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 13, 13);

    // Two photographs, the front one showing its picture.
    painter.save();
    painter.translate(32, 32);
    // The rotations add up: the back photo sits at -12 degrees and the front one at -12 + 18 = +6.
    painter.rotate(-12);
    // Partly transparent, so the tile's gradient shows through the back photo.
    painter.setBrush(QColor(246, 243, 236, 150));
    painter.drawRoundedRect(QRectF(-20, -17, 38, 30), 2, 2);
    painter.rotate(18);
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(QRectF(-18, -12, 38, 30), 2, 2);
    landscape(painter, QRectF(-15, -9, 32, 20));
    painter.restore();
    return image;
}

Cursor pointingHand()
{
    // A tall index finger from the top, three shorter fingers stepping lower, a palm, and a thumb
    // drawn as a thick line.
    QPainterPath hand = roundedBar(QRectF(10, 1, 5, 18));
    hand |= roundedBar(QRectF(15, 10, 5, 10));
    hand |= roundedBar(QRectF(20, 11, 5, 10));
    hand |= roundedBar(QRectF(25, 12, 4, 9));
    QPainterPath palm;
    palm.addRoundedRect(QRectF(10, 15, 19, 14), 4.5, 4.5);
    hand |= palm;
    hand |= thickLine(QPointF(5.5, 15.5), QPointF(11, 22), 5);
    const QList<QLineF> creases{{15, 14, 15, 17}, {20, 14, 20, 18}, {25, 15, 25, 19}};
    // (12, 1) lies on the top of the index finger's bar, which spans x 10 to 15.
    return {handImage(hand, creases), QPoint(12, 1)};
}

Cursor grabbingHand()
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(7, 11, 21, 16), 5.5, 5.5);
    hand |= roundedBar(QRectF(8, 9, 5, 7));
    hand |= roundedBar(QRectF(13, 8, 5, 7));
    hand |= roundedBar(QRectF(18, 8, 5, 7));
    hand |= roundedBar(QRectF(23, 9, 5, 7));
    hand |= thickLine(QPointF(5, 15), QPointF(10, 20), 5);
    const QList<QLineF> creases{{13, 11, 13, 13}, {18, 10, 18, 13}, {23, 11, 23, 13}};
    // (15, 8) lies on the top edge of the fingers.
    return {handImage(hand, creases), QPoint(15, 8)};
}

}  // namespace Icons
