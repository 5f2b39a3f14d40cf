/*
 * Draws each symbol in a 24 x 24 design square, in one colour, and expects the caller to have
 * mapped the painter there already, as Art::inGlyphSpace does. Every symbol sets its own pen and
 * brush through useStroke, useFill or directly before it draws, so the state left by an earlier
 * symbol never matters. Only paperclip, chain, pageArrow and itemArrow restore the painter
 * afterwards; the others leave their last pen and brush set. onCircle and arcHead measure degrees
 * counter-clockwise from +x on a y-down screen, the same convention drawArc uses.
 */
#include "glyphs.h"

#include "art_kit.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace Glyph {
namespace {

// Outline mode: a round pen and no brush, so closed shapes such as rounded rectangles stay hollow.
void useStroke(QPainter& painter, const QColor& color, qreal width = 2.0)
{
    painter.setPen(Art::strokePen(color, width));
    painter.setBrush(Qt::NoBrush);
}

// Fill mode: no pen, so a filled shape keeps exactly its geometric edge without a stroked border.
void useFill(QPainter& painter, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
}

// Mirrors the design square left to right, so one drawing serves both directions.
void mirror(QPainter& painter)
{
    // Translating before flipping maps x to 24 - x, so design point 6 lands at 18 and the square
    // stays in place.
    painter.translate(24, 0);
    painter.scale(-1, 1);
}

QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    // Subtracting the sine turns screen y downward, so 90 degrees points up. onCircle((12, 12),
    // 7.5, 90) is (12, 4.5).
    const qreal a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

// A filled arrow head at the end of an arc that runs counter-clockwise to endDegrees.
void arcHead(QPainter& painter, QPointF centre, qreal radius, qreal endDegrees)
{
    const qreal a = endDegrees * std::numbers::pi / 180.0;
    const QPointF end = onCircle(centre, radius, endDegrees);
    // along is the tangent in the direction a counter-clockwise arc travels at endDegrees, and
    // across points outward along the radius. The tip sits 3.2 ahead of the arc end and the base
    // extends 2.6 to either side. At 0 degrees, along is (0, -1), which is up.
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF across(std::cos(a), -std::sin(a));
    painter.drawPolygon(QPolygonF{end + along * 3.2, end + across * 2.6, end - across * 2.6});
}

}  // namespace

void house(QPainter& painter, const QColor& color)
{
    useStroke(painter, color);
    painter.drawPolyline(QPolygonF{{2.5, 12.5}, {12, 4}, {21.5, 12.5}});
    painter.drawPolyline(QPolygonF{{5.5, 10.5}, {5.5, 20}, {18.5, 20}, {18.5, 10.5}});
    useFill(painter, color);
    // The door is filled, so it shows solid against the stroked walls.
    painter.drawRoundedRect(QRectF(10, 13.5, 4, 6.5), 0.8, 0.8);
}

void envelope(QPainter& painter, const QColor& color)
{
    useStroke(painter, color);
    painter.drawRoundedRect(QRectF(2.5, 5.5, 19, 13), 1.5, 1.5);
    painter.drawPolyline(QPolygonF{{3.5, 6.8}, {12, 13.2}, {20.5, 6.8}});
}

void gear(QPainter& painter, const QColor& color)
{
    const QPointF centre(12, 12);
    QPolygonF outline;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        // Eight teeth, one every 45 degrees. Each adds four points: roots at ±13 degrees on radius
        // 7.4 and tips at ±8 degrees on radius 10, giving a polygon of 32 points.
        const qreal a = i * 360.0 / teeth;
        outline << onCircle(centre, 7.4, a - 13) << onCircle(centre, 10, a - 8) << onCircle(centre, 10, a + 8)
                << onCircle(centre, 7.4, a + 13);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // The hub circle is added to the same path, and OddEvenFill makes it a hole instead of filling
    // it.
    path.addEllipse(centre, 3.2, 3.2);
    path.setFillRule(Qt::OddEvenFill);
    useFill(painter, color);
    painter.drawPath(path);
}

void info(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 1.8);
    painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    useStroke(painter, color, 2.6);
    painter.drawLine(QPointF(12, 11), QPointF(12, 17));
    useFill(painter, color);
    painter.drawEllipse(QPointF(12, 7.3), 1.6, 1.6);
}

void paperclip(QPainter& painter, const QColor& color)
{
    painter.save();
    // Rotating 40 degrees about the centre (translate, rotate, translate back) lets the clip's
    // path be written upright.
    painter.translate(12, 12);
    painter.rotate(40);
    painter.translate(-12, -12);
    QPainterPath clip;
    clip.moveTo(10, 15);
    clip.lineTo(10, 8);
    // Each arc starts where the previous line ended. A start of 180 with a -180 sweep bends over
    // the top; a start of 0 with a -180 sweep bends under the bottom. This one runs from (10, 8)
    // to (16, 8), giving the first of the wire's three bends.
    clip.arcTo(QRectF(10, 5, 6, 6), 180, -180);
    clip.lineTo(16, 17);
    clip.arcTo(QRectF(6.5, 12.25, 9.5, 9.5), 0, -180);
    clip.lineTo(6.5, 6);
    clip.arcTo(QRectF(6.5, 1.25, 9.5, 9.5), 180, -180);
    useStroke(painter, color, 1.9);
    painter.drawPath(clip);
    painter.restore();
}

void screenSaver(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 1.8);
    painter.drawRoundedRect(QRectF(2.5, 3.5, 19, 13), 1.5, 1.5);
    painter.drawLine(QPointF(12, 16.5), QPointF(12, 19.5));
    painter.drawLine(QPointF(8, 20.2), QPointF(16, 20.2));

    QPainterPath moon;
    moon.addEllipse(QPointF(10.5, 10.2), 3.8, 3.8);
    QPainterPath bite;
    bite.addEllipse(QPointF(12.4, 8.7), 3.3, 3.3);
    useFill(painter, color);
    // subtracted cuts the offset bite circle out of the disc, leaving a crescent; the two small
    // dots are drawn after it.
    painter.drawPath(moon.subtracted(bite));
    painter.drawEllipse(QPointF(16.2, 7.4), 0.9, 0.9);
    painter.drawEllipse(QPointF(17.6, 11.4), 0.7, 0.7);
}

void windowResize(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 1.8);
    painter.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 1.5, 1.5);
    painter.drawLine(QPointF(2.5, 7.5), QPointF(21.5, 7.5));
    // One diagonal with an open arrow head at each end; each head's middle vertex is one of the
    // diagonal's end points.
    painter.drawLine(QPointF(7.5, 17), QPointF(16.5, 10.5));
    painter.drawPolyline(QPolygonF{{12.8, 10.3}, {16.5, 10.5}, {15.6, 14.1}});
    painter.drawPolyline(QPolygonF{{8.4, 13.4}, {7.5, 17}, {11.2, 17.2}});
}

void windowFull(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 1.8);
    painter.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 1.5, 1.5);
    painter.drawLine(QPointF(2.5, 7.5), QPointF(21.5, 7.5));
    // Four corner brackets; each is an L whose middle vertex is the corner.
    painter.drawPolyline(QPolygonF{{6.5, 13}, {6.5, 10.5}, {9, 10.5}});
    painter.drawPolyline(QPolygonF{{15, 10.5}, {17.5, 10.5}, {17.5, 13}});
    painter.drawPolyline(QPolygonF{{6.5, 15}, {6.5, 17.5}, {9, 17.5}});
    painter.drawPolyline(QPolygonF{{15, 17.5}, {17.5, 17.5}, {17.5, 15}});
}

void switchSkin(QPainter& painter, const QColor& color)
{
    // Two looks of one window, the current one solid, with arrows turning from one to the other.
    useFill(painter, color);
    // The filled square at top-left and the outlined square at bottom-right are the two looks. The
    // two polylines after them are each an L-shaped line with a chevron at its end.
    painter.drawRoundedRect(QRectF(2.5, 2.5, 9, 9), 1.5, 1.5);
    useStroke(painter, color, 1.8);
    painter.drawRoundedRect(QRectF(13, 13, 8.5, 8.5), 1.5, 1.5);
    painter.drawPolyline(QPolygonF{{13.5, 6.5}, {17, 6.5}, {17, 10}});
    painter.drawPolyline(QPolygonF{{14.8, 8.2}, {17, 10.4}, {19.2, 8.2}});
    painter.drawPolyline(QPolygonF{{10.5, 17.5}, {7, 17.5}, {7, 14}});
    painter.drawPolyline(QPolygonF{{4.8, 15.8}, {7, 13.6}, {9.2, 15.8}});
}

void cycleArrows(QPainter& painter, const QColor& color)
{
    const QPointF centre(12, 12);
    const qreal radius = 7.5;
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    useStroke(painter, color, 2.0);
    // drawArc takes sixteenths of a degree. Two 130-degree arcs starting at 20 and 200 leave two
    // 50-degree gaps. The heads go at each arc's end: 20 + 130 = 150 and 200 + 130 = 330.
    painter.drawArc(ring, 20 * 16, 130 * 16);
    painter.drawArc(ring, 200 * 16, 130 * 16);
    useFill(painter, color);
    arcHead(painter, centre, radius, 150);
    arcHead(painter, centre, radius, 330);
}

void cross(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 2.4);
    painter.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 16.5));
    painter.drawLine(QPointF(16.5, 7.5), QPointF(7.5, 16.5));
}

void underscore(QPainter& painter, const QColor& color)
{
    useFill(painter, color);
    painter.drawRect(QRectF(6.5, 14.5, 11, 2));
}

void lock(QPainter& painter, const QColor& color)
{
    QPainterPath shackle;
    shackle.moveTo(8, 11);
    shackle.lineTo(8, 8.5);
    // The arc runs over the top from (8, 8.5) to (16, 8.5). The legs stop at 11, just below the
    // body's top at 10.5, so the fill covers the joins.
    shackle.arcTo(QRectF(8, 4.5, 8, 8), 180, -180);
    shackle.lineTo(16, 11);
    useStroke(painter, color, 2.2);
    painter.drawPath(shackle);
    useFill(painter, color);
    painter.drawRoundedRect(QRectF(5, 10.5, 14, 10), 1.8, 1.8);
}

void speaker(QPainter& painter, const QColor& color)
{
    useFill(painter, color);
    painter.drawPolygon(QPolygonF{{3, 9}, {7.5, 9}, {13, 4}, {13, 20}, {7.5, 15}, {3, 15}});
    useStroke(painter, color, 1.8);
    // Two arcs open toward the right, centred at (14, 12) and (15, 12), spanning ±50 and ±55
    // degrees about the horizontal.
    painter.drawArc(QRectF(10, 8, 8, 8), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(8.5, 4.5, 13, 15), -55 * 16, 110 * 16);
}

void note(QPainter& painter, const QColor& color)
{
    useFill(painter, color);
    painter.drawEllipse(QPointF(7, 18), 3.6, 2.8);
    painter.drawEllipse(QPointF(17, 16), 3.6, 2.8);
    // A slanted filled beam joining the tops of the two stems drawn below.
    painter.drawPolygon(QPolygonF{{9.4, 4.5}, {20.4, 2}, {20.4, 5.5}, {9.4, 8}});
    useStroke(painter, color, 1.8);
    painter.drawLine(QPointF(9.6, 5), QPointF(9.6, 17.5));
    painter.drawLine(QPointF(19.6, 3), QPointF(19.6, 15.5));
}

void folder(QPainter& painter, const QColor& color)
{
    useFill(painter, color);
    painter.drawRoundedRect(QRectF(2.5, 5, 8, 4), 1.2, 1.2);
    // The body overlaps the lower part of the tab, and both share one fill, so they merge into one
    // shape.
    painter.drawRoundedRect(QRectF(2.5, 7, 19, 13), 1.5, 1.5);
}

void chain(QPainter& painter, const QColor& color)
{
    painter.save();
    painter.translate(12, 12);
    painter.rotate(-45);
    useStroke(painter, color, 2.2);
    // Two links around the origin that overlap by one unit. The -45 rotation tilts the pair so it
    // rises toward the upper right.
    painter.drawRoundedRect(QRectF(-10.5, -3.5, 11, 7), 3.5, 3.5);
    painter.drawRoundedRect(QRectF(-0.5, -3.5, 11, 7), 3.5, 3.5);
    painter.restore();
}

void check(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 3);
    painter.drawPolyline(QPolygonF{{5, 12.5}, {10, 17.5}, {19.5, 6.5}});
}

void plus(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 3);
    painter.drawLine(QPointF(12, 5), QPointF(12, 19));
    painter.drawLine(QPointF(5, 12), QPointF(19, 12));
}

void clock(QPainter& painter, const QColor& color)
{
    useStroke(painter, color, 1.8);
    painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    painter.drawPolyline(QPolygonF{{12, 6}, {12, 12}, {16, 14.5}});
}

void arrow(QPainter& painter, const QColor& color)
{
    useFill(painter, color);
    painter.drawPolygon(QPolygonF{{3, 9.5}, {13, 9.5}, {13, 5}, {21, 12}, {13, 19}, {13, 14.5}, {3, 14.5}});
}

void pageArrow(QPainter& painter, const QColor& color, bool forward, bool toEnd)
{
    painter.save();
    // Only the backward arrow is mirrored; the shapes are written pointing right.
    if (!forward)
        mirror(painter);
    // Pen and brush share one colour, so the 1.4 round pen only softens the triangle's corners.
    painter.setPen(Art::strokePen(color, 1.4));
    painter.setBrush(color);
    if (toEnd) {
        painter.drawPolygon(QPolygonF{{6, 6}, {15, 12}, {6, 18}});
        // The stop bar sits just past the triangle's tip at x 15.
        painter.drawRect(QRectF(16.5, 6, 1.6, 12));
    } else {
        painter.drawPolygon(QPolygonF{{8.5, 6}, {17, 12}, {8.5, 18}});
    }
    painter.restore();
}

void itemArrow(QPainter& painter, const QColor& color, bool forward)
{
    painter.save();
    if (!forward)
        mirror(painter);
    useStroke(painter, color, 1.7);
    painter.drawEllipse(QPointF(12, 12), 9.8, 9.8);
    useStroke(painter, color, 2.6);
    // A thicker chevron than the ring, so it stands out inside it.
    painter.drawPolyline(QPolygonF{{10.3, 7}, {15.3, 12}, {10.3, 17}});
    painter.restore();
}

}  // namespace Glyph
