// The tutorial's sample photographs and window pictures.
#include "sample_album.h"
#include "sample_look.h"

#include "art_kit.h"
#include "glyphs.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Art;

namespace SampleAlbum::Draw {
namespace {

// One lighting of a scene: the two ends of the sky gradient, the far and near hill colours and the
// sun's colour. The night flag adds stars and turns the sun into a crescent.
struct Light {
    QColor skyTop;
    QColor skyBottom;
    QColor far;
    QColor near;
    QColor sun;
    bool night;
};

// Six lights are picked by variant modulo 6, and only index 3 is a night.
const std::array<Light, 6> kLights = {{
    {Palette::skyTop, Palette::skyBottom, Palette::tealLight, Palette::teal, Palette::sand, false},
    {QColor(0xf2, 0xa0, 0x7b), QColor(0xfd, 0xe6, 0xc8), QColor(0xd9, 0xa3, 0x8a), QColor(0x8c, 0x5a, 0x5a),
     QColor(0xff, 0xf1, 0xc9), false},
    {QColor(0x4d, 0x4a, 0x8c), Palette::orange, QColor(0x6a, 0x5a, 0x8c), QColor(0x33, 0x30, 0x4f),
     QColor(0xfd, 0xd4, 0x8a), false},
    {QColor(0x14, 0x20, 0x3a), QColor(0x34, 0x50, 0x7a), QColor(0x2c, 0x44, 0x66), QColor(0x1b, 0x2a, 0x40),
     Palette::paper, true},
    {QColor(0xa8, 0xe0, 0xd8), QColor(0xf0, 0xfa, 0xf8), QColor(0x9c, 0xc5, 0xa1), QColor(0x4f, 0x8a, 0x5b),
     QColor(0xf6, 0xe7, 0xa8), false},
    {QColor(0x9f, 0xc5, 0xe8), QColor(0xf5, 0xf0, 0xe1), QColor(0xe9, 0xa9, 0x6a), QColor(0xb5, 0x54, 0x2c),
     QColor(0xf6, 0xe7, 0xa8), false},
}};

// A fraction from 0 to 1 that differs from variant to variant, without any randomness.
qreal spread(int variant, int factor)
{
    // For variant 2 and factor 37, 74 + 17 = 91 gives 0.91. Each factor gives one feature of a
    // scene its own sequence over the variants.
    return ((variant * factor + 17) % 100) / 100.0;
}

// Every argument but r is a fraction of r. The ridge starts at baseline on the left, bends toward
// a point peakHeight higher at peakAt, and reaches shoulder height at peakAt + 0.3. It then sags
// and ends at shoulder height on the right. The path closes along the bottom, so the fill covers
// everything under the ridge. A curve never reaches its control point, so the drawn peak stays
// below peakHeight.
QPainterPath hill(const QRectF& r, qreal baseline, qreal peakAt, qreal peakHeight, qreal shoulder)
{
    const qreal x = r.left();
    const qreal w = r.width();
    QPainterPath path;
    path.moveTo(x, r.top() + r.height() * baseline);
    path.quadTo(x + w * peakAt, r.top() + r.height() * (baseline - peakHeight), x + w * (peakAt + 0.3),
                r.top() + r.height() * (baseline - shoulder));
    path.quadTo(x + w * 0.9, r.top() + r.height() * (baseline - shoulder * 0.4), x + w,
                r.top() + r.height() * (baseline - shoulder));
    path.lineTo(x + w, r.bottom());
    path.lineTo(x, r.bottom());
    path.closeSubpath();
    return path;
}

// There are three triangles, each 0.42 × height tall. Each tier starts 0.22 × height lower and is
// wider, with half widths of 0.16, 0.23 and 0.30 of height. The lowest tier ends 0.14 × height
// above foot. Only the brush is set, so the caller's pen still applies.
void pine(QPainter& painter, const QPointF& foot, qreal height, const QColor& color)
{
    painter.setBrush(color);
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = foot.y() - height + tier * height * 0.22;
        const qreal half = height * (0.16 + tier * 0.07);
        painter.drawPolygon(
            QPolygonF{{foot.x(), top}, {foot.x() + half, top + height * 0.42}, {foot.x() - half, top + height * 0.42}});
    }
}

// Three translucent white ellipses build up where they overlap. Like pine, it sets only the brush.
void cloud(QPainter& painter, const QPointF& at, qreal size)
{
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(at, size, size * 0.45);
    painter.drawEllipse(at + QPointF(size * 0.55, -size * 0.2), size * 0.6, size * 0.4);
    painter.drawEllipse(at + QPointF(-size * 0.6, size * 0.05), size * 0.5, size * 0.3);
}

// Layers are painted back to front: sky, stars, sun or moon, cloud, far hill, near hill, then a
// lake or pines. The clip intersects any clip already set, and save/restore returns the painter
// unchanged.
void scene(QPainter& painter, const QRectF& r, int variant)
{
    // The cast comes before the modulo, so variant 9 picks light 3, the night.
    const Light& light = kLights[static_cast<size_t>(variant) % kLights.size()];
    const qreal w = r.width();
    const qreal h = r.height();
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    fillVertical(painter, r, light.skyTop, light.skyBottom);

    if (light.night) {
        painter.setBrush(QColor(246, 243, 236, 200));
        // Star places depend on i only, so every night scene has the same 24 stars, all in the top
        // 55% of the height.
        for (int i = 0; i < 24; ++i)
            painter.drawEllipse(QPointF(r.left() + w * spread(i, 37), r.top() + h * 0.55 * spread(i, 61)), 1.1, 1.1);
    }
    // The sun's centre falls between 15% and 84% of the width and between 16% and 30% of the
    // height. Its radius is 9% to 13% of the shorter side.
    const QPointF sun(r.left() + w * (0.15 + 0.7 * spread(variant, 37)),
                      r.top() + h * (0.16 + 0.14 * spread(variant, 53)));
    const qreal radius = std::min(w, h) * (0.09 + 0.04 * spread(variant, 71));
    painter.setBrush(light.sun);
    painter.drawEllipse(sun, radius, radius);
    // A sky-coloured disc, offset up and right, covers most of the moon and leaves a crescent.
    if (light.night) {
        painter.setBrush(light.skyTop);
        painter.drawEllipse(sun + QPointF(radius * 0.45, -radius * 0.2), radius * 0.85, radius * 0.85);
    } else if ((variant + variant / 6) % 2 == 0) {
        cloud(painter, QPointF(r.left() + w * (0.2 + 0.5 * spread(variant, 19)), r.top() + h * 0.22), w * 0.09);
    }

    // The light repeats every six variants; the details follow another cycle, so no two of the
    // first eighteen look alike.
    const int detail = (variant + variant / 6) % 3;
    // A lake scales both hill baselines by 0.74. The far one moves from 0.80 to about 0.61 and the
    // near one from 0.99 to about 0.74, just above the water's top at 0.76.
    const bool lake = detail == 1;
    const qreal shore = lake ? 0.74 : 1.0;
    painter.setBrush(light.far);
    painter.drawPath(
        hill(r, 0.72 * shore + 0.08, 0.15 + 0.4 * spread(variant, 29), 0.32 + 0.12 * spread(variant, 43), 0.12));
    painter.setBrush(light.near);
    painter.drawPath(hill(r, 0.95 * shore + 0.04, 0.45 + 0.3 * spread(variant, 83), 0.2, 0.06));

    if (lake) {
        const QRectF water(r.left(), r.top() + h * 0.76, w, h * 0.24);
        // The water's gradient runs opposite to the sky's and is darkened, like a reflection.
        fillVertical(painter, water, light.skyBottom.darker(112), light.skyTop.darker(120));
        painter.setBrush(QColor(255, 255, 255, 60));
        for (int i = 0; i < 5; ++i)
            painter.drawRoundedRect(QRectF(r.left() + w * spread(i + variant, 41),
                                           water.top() + water.height() * (0.2 + i * 0.15), w * 0.14, 1.6),
                                    0.8, 0.8);
    }
    if (detail == 2) {
        const QColor tree = light.near.darker(150);
        for (int i = 0; i < 5; ++i) {
            // The pines start at 8% of the width and stand a fifth of the width apart, each nudged
            // by up to 5% and 22% to 30% of the height tall.
            const qreal x = r.left() + w * (0.08 + 0.2 * i + 0.05 * spread(variant + i, 23));
            pine(painter, QPointF(x, r.bottom() - h * 0.02), h * (0.22 + 0.08 * spread(variant + i, 31)), tree);
        }
    }
    painter.restore();
}

// A picture in a paper mount with a soft shadow and a thin dark edge.
void mounted(QPainter& painter, const QRectF& rect, int variant)
{
    // The shadow goes first, offset (2, 3), so the paper hides all but its lower-right fringe. The
    // scene is inset 5 pixels to leave the mount's margin. The edge is stroked last on a
    // half-pixel inset so it stays inside rect.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(rect.translated(2, 3), 3, 3);
    painter.setBrush(Palette::paper);
    painter.drawRoundedRect(rect, 3, 3);
    scene(painter, rect.adjusted(5, 5, -5, -5), variant);
    painter.setPen(QPen(QColor(31, 43, 65, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

// Pale bars that stand for lines of text.
void textLines(QPainter& painter, const QPointF& at, const std::initializer_list<qreal>& widths, const QColor& color)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    qreal y = at.y();
    // Each width gives one bar 4 high, and bars start 10 apart, so {96, 60} draws at at.y() and
    // at.y() + 10.
    for (qreal width : widths) {
        painter.drawRoundedRect(QRectF(at.x(), y, width, 4), 2, 2);
        y += 10;
    }
    painter.restore();
}

void rounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& edge)
{
    painter.save();
    // An invalid colour, such as a default QColor(), means no outline; the fill is always drawn.
    painter.setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

}  // namespace

QImage photo(int variant, int width, int height)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    prepare(painter);
    scene(painter, QRectF(0, 0, width, height), variant);
    return image;
}

// The content panel's inner area, where the mats lie, and the spaces between two mats side by
// side and one above the other.
namespace {
const QRect kMatArea(29, 104, 451, 343);
constexpr int kColumnGap = 14;
constexpr int kRowGap = 35;
}  // namespace

QRect Grid::mat(int index) const
{
    // Sizes come from integer division, and the leftover pixels are split to centre the grid. With
    // 3 columns and 2 rows, width is (451 - 28) / 3 = 141 and height is (343 - 35) / 2 = 154.
    // Nothing is left over, so the grid starts at (29, 104). Indices run row by row, so index 4 is
    // column 1, row 1, at (184, 293).
    const int width = (kMatArea.width() - (columns - 1) * kColumnGap) / columns;
    const int height = (kMatArea.height() - (rows - 1) * kRowGap) / rows;
    const int left = kMatArea.left() + (kMatArea.width() - columns * width - (columns - 1) * kColumnGap) / 2;
    const int top = kMatArea.top() + (kMatArea.height() - rows * height - (rows - 1) * kRowGap) / 2;
    const int column = index % columns;
    const int row = index / columns;
    return QRect(left + column * (width + kColumnGap), top + row * (height + kRowGap), width, height);
}

QRect Grid::subImage(int index) const
{
    // The inset is uneven: 2 left, 1 top, 3 right and 2 bottom. A 141x154 mat therefore gives a
    // 136x151 sub image.
    return mat(index).adjusted(2, 1, -3, -2);
}

QImage mainBackground(Theme theme, const Grid& grid, const std::vector<QRect>& buttonPlaces)
{
    // The 646x486 image is layered: body gradient, header, a mat for each of grid.count() places,
    // then the menu column with a dark frame for each place in buttonPlaces.
    const Look look = lookOf(theme);
    QImage image = canvas(646, 486);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 646, 486), look.bodyTop, look.bodyBottom);

    // The header with the emblem, the page row and the place of the window buttons.
    fillVertical(painter, QRectF(0, 0, 646, 68), look.headerTop, look.headerBottom);
    painter.fillRect(QRectF(0, 0, 646, 30), QColor(255, 255, 255, 14));
    painter.fillRect(QRectF(0, 68, 646, 3), look.accent);
    // The emblem shows variant 0 in the Evening theme and variant 5 otherwise.
    mounted(painter, QRectF(14, 8, 62, 52), theme == Theme::Evening ? 0 : 5);
    rounded(painter, QRectF(84, 33, 376, 33), 8, look.strip, QColor());
    rounded(painter, QRectF(208, 41, 129, 18), 9, look.strip.darker(130), look.accent.darker(120));
    painter.setPen(Qt::NoPen);
    // Five dots 18.5 apart, from x 236 to 310, lie inside the pill at 208 .. 337; the first is in
    // the accent colour.
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(i == 0 ? look.accent : QColor(255, 255, 255, 70));
        painter.drawEllipse(QPointF(236 + i * 18.5, 50), 3.2, 3.2);
    }
    textLines(painter, QPointF(90, 13), {96, 60}, QColor(255, 255, 255, 90));

    // The content: the mats where the sub images show, under the title picture.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    // This dark copy is offset (2, 3) from the panel at (16, 78) and drawn first, so it shows only
    // as a shadow.
    painter.drawRoundedRect(QRectF(18, 81, 482, 398), 6, 6);
    rounded(painter, QRectF(16, 78, 482, 398), 6, look.panel, look.edge);
    for (int index = 0; index < grid.count(); ++index) {
        const QRectF mat = grid.mat(index);
        // Each mat is drawn as shadow, then paper frame, then its sub-image area in the mat
        // colour.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 30));
        painter.drawRect(mat.translated(2, 2));
        rounded(painter, mat, 2, Palette::paper, look.edge);
        rounded(painter, grid.subImage(index), 1, look.matInside, QColor());
    }
    // The accent rule spans x 29 to 480, the same width as kMatArea.
    painter.fillRect(QRectF(29, 91, 451, 1.5), look.accent);

    // The menu column on the right, under the page indicator, with the places of its buttons.
    fillVertical(painter, QRectF(508, 76, 132, 400), look.sideTop, look.sideBottom);
    painter.setPen(QPen(look.accent, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(508.5, 76.5, 131, 399));
    for (const QRect& place : buttonPlaces)
        rounded(painter, place, 8, look.headerTop.darker(140), look.accent);
    painter.fillRect(QRectF(0, 476, 646, 10), look.strip);
    return image;
}

QImage extensionStrip()
{
    const Look look = lookOf(Theme::Evening);
    QImage image = canvas(646, 66);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 646, 66), look.strip, look.headerBottom);
    painter.fillRect(QRectF(0, 10, 646, 2), look.accent);
    // Four frames 124 wide start at x 32, 185, 339 and 491, and each of the three dots falls in a
    // gap between two of them.
    for (int left : {35, 188, 342, 494})
        rounded(painter, QRectF(left - 3, 19, 124, 32), 8, look.headerTop.darker(140), look.accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.accent);
    for (qreal x : {169.5, 323.0, 476.5})
        painter.drawEllipse(QPointF(x, 35), 2.5, 2.5);
    return image;
}

QImage albumCover(Theme theme, bool hover)
{
    const Look look = lookOf(theme);
    QImage image = canvas(112, 140);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 112, 140), look.headerTop, look.headerBottom);

    // The spine on the left, the photograph on the front and a row of small ones below it.
    painter.fillRect(QRectF(0, 0, 10, 140), look.headerBottom.darker(135));
    painter.fillRect(QRectF(10, 0, 1.5, 140), QColor(255, 255, 255, 40));
    // The Evening theme uses variants 4 and 7 to 9, and any other theme uses 1 and 10 to 12, so
    // the covers differ.
    mounted(painter, QRectF(20, 14, 80, 62), theme == Theme::Evening ? 4 : 1);
    for (int i = 0; i < 3; ++i)
        mounted(painter, QRectF(20 + i * 28, 86, 24, 19), theme == Theme::Evening ? 7 + i : 10 + i);
    painter.fillRect(QRectF(11, 116, 101, 3), look.accent);
    textLines(painter, QPointF(20, 124), {54}, QColor(255, 255, 255, 110));

    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 111, 139));
    // Hover lightens the cover and adds a 2-pixel frame in the light colour just inside the
    // 1-pixel edge.
    if (hover) {
        painter.fillRect(QRectF(0, 0, 112, 140), QColor(255, 255, 255, 26));
        painter.setPen(QPen(look.light, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1, 1, 110, 138));
    }
    return image;
}

QImage welcome()
{
    QImage image = canvas(465, 385);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 465, 385), Palette::paper, QColor(0xe6, 0xe0, 0xd2));
    mounted(painter, QRectF(10, 10, 445, 262), 0);

    // A banner over the foot of the picture, with the album's emblem.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 43, 65, 170));
    // The banner, x 15 .. 450 and y 214 .. 267, ends exactly where the scene ends inside the
    // mount, which is inset 5 from (10, 10, 445, 262).
    painter.drawRect(QRectF(15, 214, 435, 53));
    painter.setBrush(Palette::sand);
    painter.drawEllipse(QPointF(45, 240.5), 17, 17);
    inGlyphSpace(painter, QRectF(33, 228.5, 24, 24), [](QPainter& p) { Glyph::house(p, Palette::ink); });
    textLines(painter, QPointF(74, 229), {150, 96, 120}, QColor(246, 243, 236, 200));

    for (int i = 0; i < 3; ++i)
        mounted(painter, QRectF(10 + i * 152, 284, 141, 91), 3 + i);
    return image;
}

QImage settingsWindow(Theme theme, int switches)
{
    const Look look = lookOf(theme);
    QImage image = canvas(465, 385);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 465, 385), look.headerTop, look.sideBottom);
    painter.fillRect(QRectF(0, 0, 465, 34), QColor(255, 255, 255, 18));
    painter.fillRect(QRectF(0, 34, 465, 2), look.accent);
    inGlyphSpace(painter, QRectF(10, 5, 24, 24), [](QPainter& p) { Glyph::gear(p, Palette::paper); });
    textLines(painter, QPointF(42, 12), {110, 70}, QColor(246, 243, 236, 150));

    // The places of the switches and of the OK button, whose place is light under its dark
    // caption.
    const int switchTops[] = {60, 142, 227};
    // The count is capped at 3 to match the three slot tops, and zero or less draws none. The OK
    // place is drawn either way.
    for (int i = 0; i < std::min(switches, 3); ++i)
        rounded(painter, QRectF(44, switchTops[i] - 4, 100, 48), 9, look.headerTop.darker(150), look.accent);
    rounded(painter, QRectF(44, 309, 100, 48), 9, Palette::paper, look.accent);
    painter.setPen(QPen(QColor(246, 243, 236, 40), 1));
    // The lines at 121, 206 and 291 fall in the gaps between the switch places and the OK place.
    for (int y : {121, 206, 291})
        painter.drawLine(QPointF(30, y), QPointF(170, y));

    // The glow fades from alpha 110 at its centre to 0 at radius 120. The big gear's 150 square is
    // centred on the same point: (235 + 75, 125 + 75) = (310, 200).
    QRadialGradient glow(QPointF(310, 200), 120);
    QColor tint = look.light;
    tint.setAlpha(110);
    glow.setColorAt(0, tint);
    tint.setAlpha(0);
    glow.setColorAt(1, tint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(310, 200), 120, 120);
    inGlyphSpace(painter, QRectF(235, 125, 150, 150), [&look](QPainter& p) { Glyph::gear(p, look.light); });
    textLines(painter, QPointF(222, 320), {176, 140, 160}, QColor(246, 243, 236, 110));
    return image;
}

QImage aboutWindow(Theme theme)
{
    const Look look = lookOf(theme);
    QImage image = canvas(465, 385);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 465, 385), Palette::paper, QColor(0xe6, 0xe0, 0xd2));
    fillVertical(painter, QRectF(0, 0, 465, 70), look.headerTop, look.headerBottom);
    painter.fillRect(QRectF(0, 70, 465, 3), look.accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::sand);
    painter.drawEllipse(QPointF(40, 35), 22, 22);
    inGlyphSpace(painter, QRectF(24, 19, 32, 32), [](QPainter& p) { Glyph::info(p, Palette::ink); });
    textLines(painter, QPointF(76, 22), {170, 120, 90}, QColor(246, 243, 236, 170));

    mounted(painter, QRectF(24, 88, 417, 228), 4);
    textLines(painter, QPointF(26, 337), {240, 200, 260}, QColor(31, 43, 65, 90));

    // The face of the OK button, whose flat button has no caption.
    const QRectF ok(359, 333, 88, 40);
    // The face is clipped to a rounded rect as in roundedFace, but no ink edge follows, only a
    // check mark.
    painter.save();
    QPainterPath face;
    face.addRoundedRect(ok, 7, 7);
    painter.setClipPath(face);
    buttonFace(painter, ok, Art::Face::Normal);
    painter.restore();
    painter.setPen(strokePen(Palette::paper, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{{391, 353}, {399, 361}, {414, 344}});
    return image;
}

QImage startupWindow()
{
    // Variant 6 brings back light 0, now with a lake and no cloud. The dark wash dims it behind
    // the stack.
    QImage image = photo(6, 480, 300);
    QPainter painter(&image);
    prepare(painter);
    painter.fillRect(QRectF(0, 0, 480, 300), QColor(31, 43, 65, 70));

    // A stack of three photographs in the middle.
    const QPointF centre(240, 150);
    const struct {
        qreal angle;
        int variant;
    } sheets[] = {{-11, 3}, {8, 5}, {-2, 1}};
    // Each sheet is rotated inside its own save/restore, so angles don't add up. Later sheets lie
    // on top, leaving variant 1 at -2 degrees uppermost.
    for (const auto& sheet : sheets) {
        painter.save();
        painter.translate(centre);
        painter.rotate(sheet.angle);
        mounted(painter, QRectF(-95, -64, 190, 128), sheet.variant);
        painter.restore();
    }
    painter.setPen(QPen(Palette::paper, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 2, 476, 296));
    return image;
}

QImage endWindow()
{
    // Variant 2 is the third light with a cloud and pines. The bottom 70 pixels fade to dark under
    // three dots centred at x 200.
    QImage image = photo(2, 400, 240);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 170, 400, 70), QColor(31, 43, 65, 0), QColor(31, 43, 65, 220));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::paper);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(182 + i * 18, 218), 3.5, 3.5);
    painter.setPen(QPen(Palette::paper, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1.5, 1.5, 397, 237));
    return image;
}

}  // namespace SampleAlbum::Draw
