/*
 * Paints the default element pictures in code with QPainter, each function returning a newly drawn
 * QImage of a fixed pixel size. Most start from canvas and prepare, then layer fills, shapes and
 * landscape scenes from the art kit. The button pictures share faceWithGlyph, which paints a face
 * and centres a square glyph box on it. spriteBadge instead draws on its own transparent image and
 * flattens it with onSeeThroughColour, so its edge is hard pixels on the see-through colour. The
 * functions share no state and can be called in any order.
 */
#include "pictures.h"

#include "art_kit.h"
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace Art;

namespace Pictures {
namespace {

// The glyph box is a glyphSize square centred on the face in floating point: an 84 x 41 face with
// size 27 puts it at (28.5, 7). The box may be larger than the face; the 23 x 23 window buttons
// use 24, which places it at (-0.5, -0.5). The colour reaches the glyph through the lambda, so
// each caller picks it.
QImage faceWithGlyph(QSize size, Face face, qreal glyphSize, const GlyphDraw& glyph, const QColor& color)
{
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    prepare(painter);
    buttonFace(painter, QRectF(0, 0, size.width(), size.height()), face);
    const QRectF box((size.width() - glyphSize) / 2, (size.height() - glyphSize) / 2, glyphSize, glyphSize);
    inGlyphSpace(painter, box, [&](QPainter& p) { glyph(p, color); });
    return image;
}

// A picture set in a paper mount with a dark edge, as the display pictures are framed.
void mountedLandscape(QPainter& painter, const QRectF& rect)
{
    // The paper fill shows as a 3-pixel mount because the landscape is inset by 3 on every side.
    painter.fillRect(rect, Palette::paper);
    landscape(painter, rect.adjusted(3, 3, -3, -3));
    painter.save();
    // With antialiasing off, the 1-pixel edge lands on whole pixels. The rectangle shrinks by one
    // so the outline stays inside rect. save and restore hand the caller its painter state back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Palette::ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Turns a picture drawn on transparency into one on the see-through colour: every pixel is
// either fully the shape or exactly the background, so the window shape has no fringe.
QImage onSeeThroughColour(const QImage& drawn, const QColor& background)
{
    // Converting to straight ARGB32 removes premultiplication, so a kept pixel keeps its true
    // colour rather than one darkened by its alpha.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The alpha threshold is 128: a pixel at 128 or above becomes opaque in its own colour,
        // and one below it becomes the background. An antialiased edge pixel at alpha 100 is
        // therefore replaced entirely.
        for (int x = 0; x < straight.width(); ++x)
            line[x] = qAlpha(in[x]) >= 128 ? (in[x] | 0xff000000u) : background.rgb();
    }
    return out;
}

}  // namespace

QImage functionButton(const GlyphDraw& glyph)
{
    return faceWithGlyph({84, 41}, Face::Normal, 27, glyph, Palette::paper);
}

QImage pageButton(bool forward, bool toEnd)
{
    return faceWithGlyph(
        {65, 26}, Face::Normal, 20, [=](QPainter& p, const QColor& c) { Glyph::pageArrow(p, c, forward, toEnd); },
        Palette::paper);
}

QImage itemButton(bool forward)
{
    return faceWithGlyph(
        {84, 41}, Face::Normal, 29, [=](QPainter& p, const QColor& c) { Glyph::itemArrow(p, c, forward); },
        Palette::paper);
}

// Close lights up with the Alert face on hover, while minimize uses Hover.
QImage closeButton(bool hover)
{
    return faceWithGlyph({23, 23}, hover ? Face::Alert : Face::Normal, 24, Glyph::cross, Palette::paper);
}

QImage minimizeButton(bool hover)
{
    return faceWithGlyph({23, 23}, hover ? Face::Hover : Face::Normal, 24, Glyph::underscore, Palette::paper);
}

QImage titleBar()
{
    QImage image = canvas(573, 30);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 573, 30), Palette::faceTop, Palette::faceBottom);
    // A translucent white wash over the top 14 rows and a teal strip over the bottom 3 rows.
    painter.fillRect(QRectF(0, 0, 573, 14), QColor(255, 255, 255, 18));
    painter.fillRect(QRectF(0, 27, 573, 3), Palette::teal);

    // Soft diagonal stripes fading in towards the right end.
    painter.save();
    // The clip stops the stripes at x 330 and at y 27, above the teal strip. Lines that start past
    // 573 are clipped away entirely.
    painter.setClipRect(QRectF(330, 0, 243, 27));
    for (int x = 330; x < 600; x += 9) {
        // Integer arithmetic: alpha is 4 at x 330, 20 at x 573 (243 * 18 / 270 = 16) and 21 at the
        // last stripe, x 591.
        const int alpha = 4 + (x - 330) * 18 / 270;
        painter.setPen(QPen(QColor(255, 255, 255, alpha), 3));
        painter.drawLine(QPointF(x, 30), QPointF(x + 27, 0));
    }
    painter.restore();

    // The emblem: a small framed picture at the left end.
    const QRectF emblem(7, 5, 19, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(emblem, 2.5, 2.5);
    // The landscape is inset by 2, which leaves a 15 x 14 scene inside the paper frame.
    landscape(painter, emblem.adjusted(2, 2, -2, -2));
    return image;
}

QImage decoration()
{
    QImage image = canvas(48, 48);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(24, 24);
    painter.setPen(Qt::NoPen);
    // Eight petals at 45-degree steps, alternating sand (even i) and orange (odd i). Each petal
    // spans radius 4 to 21 from the centre, so the radius-7 coral disc covers their inner ends.
    // save and restore keep the rotations from adding up.
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45.0);
        painter.setBrush(i % 2 ? Palette::orange : Palette::sand);
        painter.drawEllipse(QRectF(-5, -21, 10, 17));
        painter.restore();
    }
    painter.setBrush(Palette::coral);
    painter.drawEllipse(centre, 7, 7);
    painter.setBrush(Palette::paper);
    painter.drawEllipse(centre, 2.5, 2.5);
    return image;
}

QImage browserFace()
{
    constexpr int side = 280;
    constexpr int band = 26;
    QImage image = canvas(side, side);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, side, side), Palette::faceBottom, Palette::ink);

    // Film bands with their sprocket holes along the top and bottom.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 243, 236, 190));
    constexpr int holes = 13;
    constexpr int pitch = 20;
    // The first hole sits at (280 - 13 * 20 + 10) / 2 = 15. The last runs from 255 to 265, so both
    // margins are 15.
    for (int i = 0, x = (side - holes * pitch + 10) / 2; i < holes; ++i, x += pitch) {
        painter.drawRoundedRect(QRectF(x, 8, 10, 10), 2, 2);
        painter.drawRoundedRect(QRectF(x, side - 18, 10, 10), 2, 2);
    }

    // Results in (14, 32, 252, 216): the window ends at y 248, clear of the bottom holes at 262.
    const QRectF window(14, band + 6, side - 28, side - 2 * band - 12);
    fillVertical(painter, window, Palette::faceTop, Palette::faceBottom);
    painter.setPen(QPen(Palette::tealLight, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres a 1-pixel pen on pixel centres, so the antialiased line stays
    // sharp.
    painter.drawRect(window.adjusted(0.5, 0.5, -0.5, -0.5));

    // A faint picture in the middle until a real one is shown.
    const QRectF card(window.center().x() - 62, window.center().y() - 44, 124, 88);
    // The opacity applies to the card and the landscape drawn after it, since nothing resets it.
    painter.setOpacity(0.35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(card, 4, 4);
    landscape(painter, card.adjusted(5, 5, -5, -5));
    return image;
}

QImage spriteBadge()
{
    constexpr int side = 128;
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    prepare(painter);
    const QPointF centre(side / 2.0, side / 2.0);

    // The glow's centre is offset up-left to (46, 42) with radius 80, so the badge is lit from the
    // upper left.
    QRadialGradient glow(centre - QPointF(18, 22), 80);
    glow.setColorAt(0, Palette::tealLight);
    glow.setColorAt(0.55, Palette::teal);
    glow.setColorAt(1, Palette::faceBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 60, 60);

    painter.setBrush(Palette::sand);
    painter.drawEllipse(centre, 47, 47);
    QPainterPath inner;
    inner.addEllipse(centre, 42, 42);
    painter.save();
    // The sand disc of radius 47 shows only as a 5-pixel ring around the landscape, which is
    // clipped to radius 42.
    painter.setClipPath(inner);
    landscape(painter, QRectF(centre.x() - 42, centre.y() - 42, 84, 84));
    painter.restore();
    // Painting is ended before drawn is read for conversion.
    painter.end();
    return onSeeThroughColour(drawn, Palette::magenta);
}

QImage sharedImage()
{
    QImage image = canvas(84, 41);
    QPainter painter(&image);
    prepare(painter);
    mountedLandscape(painter, QRectF(0, 0, 84, 41));
    return image;
}

QImage changingImage()
{
    // Starts from the finished sharedImage, so the changing picture is the shared one with a badge
    // on top.
    QImage image = sharedImage();
    QPainter painter(&image);
    prepare(painter);
    const QPointF badge(70, 27);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 43, 65, 210));
    // The badge spans x 60 to 80 and y 17 to 37, inside the 84 x 41 picture. The 18-pixel arrow
    // box sits within its radius of 10.
    painter.drawEllipse(badge, 10, 10);
    inGlyphSpace(painter, QRectF(badge.x() - 9, badge.y() - 9, 18, 18),
                 [](QPainter& p) { Glyph::cycleArrows(p, Palette::paper); });
    return image;
}

QImage captionImage()
{
    QImage image = canvas(84, 41);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 84, 41), Palette::paper, QColor(0xe4, 0xdf, 0xd3));

    // A ribbon: two folded tails behind a straight band.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::coral.darker(125));
    // Each tail has a V notch at its outer end, at x 8 and x 76. The band from 11 to 73 covers
    // their inner ends at 16 and 68.
    painter.drawPolygon(QPolygonF{{3, 15}, {16, 15}, {16, 31}, {3, 31}, {8, 23}});
    painter.drawPolygon(QPolygonF{{81, 15}, {68, 15}, {68, 31}, {81, 31}, {76, 23}});
    painter.setBrush(Palette::coral);
    painter.drawRoundedRect(QRectF(11, 10, 62, 18), 2, 2);
    // The two paper bars stand in for lines of text.
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(QRectF(22, 15.5, 40, 3), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(30, 21, 24, 2.4), 1.2, 1.2);
    return image;
}

QImage pagePlate()
{
    QImage image = canvas(84, 41);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 84, 41), Palette::paper, QColor(0xe8, 0xe3, 0xd8));
    painter.setPen(QPen(QColor(31, 43, 65, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3.5, 3.5, 77, 34), 4, 4);

    // Two stacked sheets at the left; the page number is written to their right.
    for (int i = 1; i >= 0; --i) {
        const QRectF sheet(9 + i * 4, 9 - i * 3, 14, 20);
        painter.setPen(QPen(Palette::ink, 1));
        painter.setBrush(i ? Palette::tealLight : Palette::paper);
        painter.drawRoundedRect(sheet, 1.5, 1.5);
    }
    painter.setPen(QPen(Palette::teal, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row)
        painter.drawLine(QPointF(12, 14 + row * 4.5), QPointF(row == 2 ? 16 : 20, 14 + row * 4.5));
    return image;
}

QImage rimImage()
{
    QImage image = canvas(84, 41);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 84, 41), Palette::faceTop, Palette::ink);
    painter.setPen(QPen(Palette::sand, 1.5));
    painter.setBrush(Palette::paper);
    painter.drawRect(QRectF(6.75, 6.75, 70.5, 27.5));
    painter.setPen(QPen(QColor(233, 196, 106, 140), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2.5, 2.5, 79, 36));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::sand);
    // The dots sit exactly on the corners of the sand-edged paper rectangle and hide its joins.
    for (const QPointF corner :
         {QPointF(6.75, 6.75), QPointF(77.25, 6.75), QPointF(6.75, 34.25), QPointF(77.25, 34.25)})
        painter.drawEllipse(corner, 2.6, 2.6);
    return image;
}

QImage startupImage()
{
    QImage image = canvas(84, 41);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 84, 41), Palette::orange, Palette::paper);
    const QPointF sun(42, 30);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Nine rays at 10, 30, ... 170 degrees, from radius 15 to 24. The sine is negated because y
    // grows downward, so the rays fan out above the sun.
    for (int i = 0; i <= 8; ++i) {
        const qreal a = (10 + i * 20) * std::numbers::pi / 180.0;
        painter.drawLine(sun + QPointF(15 * std::cos(a), -15 * std::sin(a)),
                         sun + QPointF(24 * std::cos(a), -24 * std::sin(a)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::sand);
    painter.drawEllipse(sun, 11, 11);

    // The hills are drawn after the sun and reach about y 33 near its centre at x 42. They cover
    // its lower half, so it reads as rising.
    QPainterPath hills;
    hills.moveTo(0, 31);
    hills.quadTo(22, 24, 44, 33);
    hills.quadTo(64, 26, 84, 30);
    hills.lineTo(84, 41);
    hills.lineTo(0, 41);
    hills.closeSubpath();
    painter.setBrush(Palette::teal);
    painter.drawPath(hills);
    return image;
}

QImage subImage(int number)
{
    // number is counted from 1, but accent receives number - 1.
    const QColor base = accent(number - 1);
    QImage image = canvas(58, 58);
    QPainter painter(&image);
    prepare(painter);
    // The diagonal gradient runs from a lighter top-left to a darker bottom-right.
    QLinearGradient gradient(0, 0, 58, 58);
    gradient.setColorAt(0, base.lighter(130));
    gradient.setColorAt(1, base.darker(115));
    painter.fillRect(QRectF(0, 0, 58, 58), gradient);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 243, 236, 235));
    // The 40 x 40 plate is centred on (29, 29), where the number marks are drawn.
    painter.drawRoundedRect(QRectF(9, 9, 40, 40), 5, 5);
    numberMarks(painter, QPointF(29, 29), number, 5.2, Palette::ink);
    return image;
}

QImage mainImage(int number)
{
    const QColor ring = accent(number - 1);
    QImage image = canvas(58, 58);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 58, 58), Palette::faceTop, Palette::ink);
    const QPointF centre(29, 29);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring.darker(170));
    painter.drawEllipse(centre, 23, 23);
    // The stroke is drawn over the same radius-23 circle as the dark disc. With a 3.5 pen it
    // covers radius 21.25 to 24.75, inside the 58-pixel image.
    painter.setPen(QPen(ring, 3.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 23, 23);
    numberMarks(painter, centre, number, 4.8, Palette::paper);
    return image;
}

}  // namespace Pictures
