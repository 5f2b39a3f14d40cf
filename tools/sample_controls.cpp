// The tutorial's sample buttons: the window buttons, the page buttons, the menu tabs of the main
// images, the window-adjust tab and the page indicator.
#include "sample_album.h"
#include "sample_look.h"

#include "art_kit.h"
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace Art;

namespace SampleAlbum::Draw {
namespace {

// A button face with rounded corners on a background colour.
void roundedFace(QPainter& painter, const QRectF& rect, qreal radius, Art::Face face)
{
    // The face is clipped to an outline inset by half a pixel. The clip is dropped before the
    // 1-pixel ink stroke follows that same outline, so the stroke lands whole on one pixel row at
    // each edge instead of being cut in half.
    painter.save();
    QPainterPath outline;
    outline.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setClipPath(outline);
    buttonFace(painter, rect, face);
    painter.restore();
    painter.save();
    painter.setPen(QPen(Palette::ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace

// Every kind shares the 34x24 face with corner radius 5. The kind only picks the glyph, and Close
// alone swaps the hovered face for the alert one.
QImage windowButton(WindowButton kind, bool hover, Theme theme)
{
    const Look look = lookOf(theme);
    QImage image = canvas(34, 24, look.headerTop);
    QPainter painter(&image);
    prepare(painter);
    Art::Face face = hover ? Art::Face::Hover : Art::Face::Normal;
    void (*glyph)(QPainter&, const QColor&) = Glyph::underscore;
    if (kind == WindowButton::Switch) {
        glyph = Glyph::switchSkin;
    } else if (kind == WindowButton::Close) {
        glyph = Glyph::cross;
        if (hover)
            face = Art::Face::Alert;
    }
    roundedFace(painter, QRectF(0, 0, 34, 24), 5, face);
    // The 20x20 glyph square is centred: 7 + 20 + 7 = 34 across and 2 + 20 + 2 = 24 down.
    inGlyphSpace(painter, QRectF(7, 2, 20, 20), [glyph](QPainter& p) { glyph(p, Palette::paper); });
    return image;
}

// Drawn on the page row's colour, which the bitmap's bottom-left pixel gives as see-through.
QImage pageButton(PageButton kind, bool hover)
{
    // The Evening look is taken whatever theme is active, so every page button sits on that look's
    // strip colour.
    const Look look = lookOf(Theme::Evening);
    QImage image = canvas(52, 26, look.strip);
    QPainter painter(&image);
    prepare(painter);
    roundedFace(painter, QRectF(0, 0, 52, 26), 8, hover ? Art::Face::Hover : Art::Face::Normal);
    // Next sets forward only, Last sets both flags, First sets toEnd only, and any other kind
    // draws with neither.
    const bool forward = kind == PageButton::Next || kind == PageButton::Last;
    const bool toEnd = kind == PageButton::First || kind == PageButton::Last;
    // The 18x18 glyph is centred the same way: 17 + 18 + 17 = 52 and 4 + 18 + 4 = 26.
    inGlyphSpace(painter, QRectF(17, 4, 18, 18),
                 [&](QPainter& p) { Glyph::pageArrow(p, Palette::paper, forward, toEnd); });
    return image;
}

// The number picks the badge colour through accent(number - 1), so tab 1 takes index 0, and it
// also lengthens the second bar. Hover raises the bars' opacity from 170 to 230 and adds a
// chevron.
QImage menuTab(int number, bool hover)
{
    QImage image = canvas(111, 33);
    QPainter painter(&image);
    prepare(painter);
    buttonFace(painter, QRectF(0, 0, 111, 33), hover ? Art::Face::Hover : Art::Face::Normal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent(number - 1));
    painter.drawEllipse(QPointF(17, 16.5), 11.5, 11.5);
    numberMarks(painter, QPointF(17, 16.5), number, 3.2, Palette::ink);
    painter.setBrush(QColor(246, 243, 236, hover ? 230 : 170));
    painter.drawRoundedRect(QRectF(36, 10, 56, 4.5), 2.2, 2.2);
    // The bar is 36 + 2 × number wide, so tab 1 gets 38 and tab 3 gets 42.
    painter.drawRoundedRect(QRectF(36, 19, 36 + number * 2, 3.5), 1.7, 1.7);
    if (hover) {
        painter.setPen(strokePen(Palette::paper, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{{98, 11.5}, {103, 16.5}, {98, 21.5}});
    }
    return image;
}

// Same 111x33 face and bar style as menuTab, with the resize glyph instead of the badge and two
// stacked chevrons, at y 10.5 and 16.5, at the right.
QImage adjustTab(bool hover)
{
    QImage image = canvas(111, 33);
    QPainter painter(&image);
    prepare(painter);
    buttonFace(painter, QRectF(0, 0, 111, 33), hover ? Art::Face::Hover : Art::Face::Normal);
    inGlyphSpace(painter, QRectF(6, 4.5, 24, 24), [](QPainter& p) { Glyph::windowResize(p, Palette::sand); });
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 243, 236, hover ? 230 : 170));
    painter.drawRoundedRect(QRectF(38, 14.5, 44, 4.5), 2.2, 2.2);
    painter.setPen(strokePen(Palette::paper, 2));
    painter.setBrush(Qt::NoBrush);
    for (qreal y : {10.5, 16.5})
        painter.drawPolyline(QPolygonF{{90, y}, {95, y + 5}, {100, y}});
    return image;
}

// The bottom-left pixel's colour is the key. Every pixel exactly equal to it, anywhere in the
// picture, becomes fully transparent, while pixels blended with it by antialiasing stay opaque.
// Converting to ARGB32 first gives the image an alpha channel to clear.
QImage seeThrough(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

void captionBar(QPainter& painter, const QRect& button, qreal width, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF centre = QRectF(button).center();
    // The bar is 5 high with radius 2.5, so its ends are half circles. For QRect(44, 309, 100, 48)
    // the centre is (94, 333), so a bar 60 wide runs from x 64 to 124.
    painter.drawRoundedRect(QRectF(centre.x() - width / 2, centre.y() - 2.5, width, 5), 2.5, 2.5);
    painter.restore();
}

// Page 0 shows a landscape on the small screen; any other page shows its number marks in the
// header colour.
QImage pageIndicator(int page)
{
    const Look look = lookOf(Theme::Evening);
    QImage image = canvas(72, 56, look.headerBottom);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(QPen(look.accent, 1.5));
    QLinearGradient plate(0, 0, 0, 56);
    plate.setColorAt(0, look.headerTop);
    plate.setColorAt(1, Palette::ink);
    painter.setBrush(plate);
    // The 1.5 pen on an outline inset by 0.75 stays inside the image: 0.75 + 70.5 + 0.75 = 72.
    painter.drawRoundedRect(QRectF(0.75, 0.75, 70.5, 54.5), 7, 7);
    const QRectF screen(8, 8, 56, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(screen, 4, 4);
    if (page == 0) {
        landscape(painter, screen.adjusted(6, 6, -6, -6));
    } else {
        numberMarks(painter, screen.center(), page, 5, look.headerTop);
    }
    return image;
}

}  // namespace SampleAlbum::Draw
