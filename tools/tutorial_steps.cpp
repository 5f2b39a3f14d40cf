// The tutorial's step pictures: the album on the left with the step's elements marked, and a
// card on the right with those elements at a larger size or a sign of the setting.
#include "tutorial_steps.h"

#include "art_kit.h"
#include "glyphs.h"
#include "icons.h"
#include "pictures.h"
#include "sample_look.h"
#include "tutorial_step_album.h"

#include <QPainterPath>

#include <algorithm>

using namespace Art;
using namespace SampleAlbum::Draw;

namespace TutorialSteps {
namespace {

// 418 x 225 is the picture area size that the header promises for every step file.
constexpr int kWidth = 418;
constexpr int kHeight = 225;
// The stage fills the left part of the picture. The card runs from 292 to 406, leaving 12 pixels
// to the right edge.
const QRectF kStage(10, 10, 268, 205);
const QRectF kCard(292, 12, 114, 201);
// This is half the card's 114 width. drawCard works in card-local coordinates, so mid is the
// card's centre line.
constexpr qreal kCardMiddle = 57;
// The same colour is used for the stage rings, the line to the card and the clock slice of steps
// 23 and 24.
const QColor kMark = Palette::coral;

using Symbol = void (*)(QPainter&, const QColor&);

// An image drawn with its centre at centre, scaled to the given width.
void placeScaled(QPainter& painter, const QImage& image, const QPointF& centre, qreal width)
{
    // The height keeps the image's shape. For example, a 111 x 33 image at width 100 gets a height
    // of 100 * 33 / 111 ≈ 29.7.
    const qreal height = image.height() * width / image.width();
    painter.drawImage(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), image);
}

void placeNatural(QPainter& painter, const QImage& image, const QPointF& centre)
{
    placeScaled(painter, image, centre, image.width());
}

// A round badge, with a symbol when one is given.
void badge(QPainter& painter, const QPointF& centre, qreal radius, const QColor& fill, Symbol glyph,
           const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The shadow disc sits 1.5 right and 2 down from the badge itself.
    painter.drawEllipse(centre + QPointF(1.5, 2), radius, radius);
    painter.setBrush(fill);
    painter.setPen(QPen(Palette::ink, 1));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    // Without a glyph only the disc remains, which steps 23 and 24 use as a clock face.
    if (!glyph)
        return;
    // The glyph square is 1.25 times the radius. For radius 22 that is 27.5, which stays inside
    // the 44-wide disc.
    const qreal glyphSize = radius * 1.25;
    inGlyphSpace(painter, QRectF(centre.x() - glyphSize / 2, centre.y() - glyphSize / 2, glyphSize, glyphSize),
                 [glyph, colour](QPainter& p) { glyph(p, colour); });
}

// The pointing hand with its finger tip at tip.
void hand(QPainter& painter, const QPointF& tip)
{
    const Icons::Cursor cursor = Icons::pointingHand();
    // Subtracting the cursor's hotspot puts the finger tip, not the image corner, on tip.
    painter.drawImage(tip - QPointF(cursor.hotspot), cursor.image);
}

// A thick arrow from one point to another, in the symbol's shape.
void arrow(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour)
{
    const QLineF line(from, to);
    painter.save();
    painter.translate(from);
    // QLineF::angle runs counter-clockwise while the y axis points down, so the angle is negated.
    // Scaling by length / 24 and shifting up by 12 lay the glyph's 24-unit square along the line
    // with its middle on it. From (57, 54) to (57, 72), for example, the length is 18 and the
    // scale 0.75.
    painter.rotate(-line.angle());
    painter.scale(line.length() / 24.0, line.length() / 24.0);
    painter.translate(0, -12);
    Glyph::arrow(painter, colour);
    painter.restore();
}

// A line with an arrow head at each end, as a measure.
void measure(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour)
{
    const QLineF line(from, to);
    // along is a 4-pixel step in the line's direction and across is the same step turned a
    // quarter. Each head is therefore 4 long and 8 wide. from and to must differ, since the length
    // divides here.
    const QPointF along = (to - from) / line.length() * 4.0;
    const QPointF across(-along.y(), along.x());
    painter.save();
    painter.setPen(strokePen(colour, 1.5));
    painter.drawLine(line);
    painter.drawPolyline(QPolygonF{from + along + across, from, from + along - across});
    painter.drawPolyline(QPolygonF{to - along + across, to, to - along - across});
    painter.restore();
}

// A framed piece of the album, as in a magnifier.
void framed(QPainter& painter, const QImage& image, const QRectF& place)
{
    painter.drawImage(place, image);
    painter.save();
    painter.setPen(QPen(Palette::ink, 1));
    painter.setBrush(Qt::NoBrush);
    // Widening the rectangle by half a pixel puts the 1-pixel frame just outside the image instead
    // of over its edge.
    painter.drawRect(place.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();
}

// A piece of the album around a place, at the given width, centred on centre.
void magnified(QPainter& painter, const QImage& album, const QRect& piece, const QPointF& centre, qreal width)
{
    // The piece is cut out in album pixels and then scaled to the given width, keeping its shape.
    const QImage part = album.copy(piece);
    const qreal height = part.height() * width / part.width();
    framed(painter, part, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));
}

// The elements of one step on the card; the painter stands at the card's top-left corner.
void drawCard(QPainter& painter, int step)
{
    const qreal mid = kCardMiddle;
    switch (step) {
    case 1:
        framed(painter, Album::newInterface(), QRectF(mid - 48, 72, 88, 66));
        badge(painter, {mid + 34, 74}, 18, Palette::sand, Glyph::plus, Palette::ink);
        break;
    case 2: {
        // The window's new size, and the hand that moves it.
        const QRectF window(14, 34, 76, 57);
        framed(painter, Album::mainWindow(2), window);
        measure(painter, QPointF(window.left(), 102), QPointF(window.right(), 102), Palette::ink);
        measure(painter, QPointF(100, window.top()), QPointF(100, window.bottom()), Palette::ink);
        painter.drawImage(QPointF(mid - 16, 134), Icons::grabbingHand().image);
        measure(painter, QPointF(mid - 36, 150), QPointF(mid - 22, 150), Palette::teal);
        measure(painter, QPointF(mid + 22, 150), QPointF(mid + 36, 150), Palette::teal);
        break;
    }
    case 3:
        placeNatural(painter, Pictures::functionButton(Glyph::switchSkin), {mid, 60});
        placeScaled(painter, Pictures::minimizeButton(false), {mid - 24, 130}, 36);
        placeScaled(painter, Pictures::closeButton(false), {mid + 24, 130}, 36);
        break;
    case 4: {
        const WindowButton kinds[] = {WindowButton::Minimize, WindowButton::Switch, WindowButton::Close};
        for (int i = 0; i < 3; ++i) {
            // Three columns at mid - 37, mid and mid + 37 show each button with false as its
            // second argument, in the row at 56, and with true, in the row at 116.
            placeNatural(painter, SampleAlbum::Draw::windowButton(kinds[i], false), {mid + (i - 1) * 37.0, 56});
            placeNatural(painter, SampleAlbum::Draw::windowButton(kinds[i], true), {mid + (i - 1) * 37.0, 116});
        }
        hand(painter, {mid + 40, 122});
        break;
    }
    case 5: {
        // A second interface is built for step 5: the sand background with menu tabs at the
        // main-image places. Its painter is ended before the image is scaled onto the card.
        QImage second = mainBackground(Theme::Sand);
        QPainter p(&second);
        for (int number = 1; number <= 8; ++number)
            p.drawImage(Album::mainImage(number).topLeft(), menuTab(number, false));
        p.end();
        badge(painter, {mid, 44}, 22, Palette::faceTop, Glyph::switchSkin, Palette::paper);
        placeScaled(painter, second, {mid, 130}, 98);
        break;
    }
    case 6: {
        const PageButton kinds[] = {PageButton::First, PageButton::Previous, PageButton::Next, PageButton::Last};
        const Look look = lookOf(Theme::Evening);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.strip);
        // The strip colour behind the buttons lets the see-through page buttons show as they do on
        // the evening window.
        painter.drawRoundedRect(QRectF(1, 24, 112, 154), 8, 8);
        for (int i = 0; i < 4; ++i) {
            placeNatural(painter, pageButton(kinds[i], false), {mid - 27, 45 + i * 37.0});
            placeNatural(painter, pageButton(kinds[i], true), {mid + 27, 45 + i * 37.0});
        }
        break;
    }
    case 7:
        for (int i = 0; i < 9; ++i)
            placeScaled(painter, Pictures::subImage(i + 1), {mid + (i % 3 - 1) * 35.0, 100 + (i / 3 - 1) * 35.0}, 30);
        break;
    case 8:
    case 13: {
        // Step 13 moves the photo down to 100 to leave room for the menu tab and chain badge above
        // it.
        const QRectF mat(9, step == 8 ? 70 : 100, 96, 60);
        painter.drawImage(mat, photo(3, 96, 60));
        painter.setPen(QPen(Palette::ink, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mat.adjusted(-3, -3, 3, 3));
        if (step == 8) {
            hand(painter, mat.center());
        } else {
            placeScaled(painter, menuTab(1, false), {mid, 44}, 96);
            badge(painter, {mid, 76}, 13, Palette::sand, Glyph::chain, Palette::ink);
            hand(painter, mat.center() + QPointF(0, 10));
        }
        break;
    }
    case 9:
        for (int number = 1; number <= 8; ++number) {
            // Odd numbers go left and even numbers right. The rows are (number - 1) / 2, so 1 and
            // 2 sit at 34 and 7 and 8 at 154.
            const QPointF centre(mid + (number % 2 == 1 ? -22 : 22), 34 + (number - 1) / 2 * 40.0);
            placeScaled(painter, Pictures::mainImage(number), centre, 36);
        }
        hand(painter, {mid + 26, 158});
        break;
    case 10:
        placeScaled(painter, menuTab(1, false), {mid, 36}, 100);
        placeScaled(painter, menuTab(1, true), {mid, 84}, 100);
        hand(painter, {mid + 34, 88});
        badge(painter, {mid - 22, 158}, 18, Palette::teal, Glyph::speaker, Palette::paper);
        badge(painter, {mid + 22, 158}, 18, Palette::faceTop, Glyph::speaker, Palette::paper);
        break;
    case 11:
        badge(painter, {mid, 30}, 20, Palette::sand, Glyph::folder, Palette::ink);
        arrow(painter, {mid, 54}, {mid, 72}, Palette::teal);
        // The photos are drawn from i = 2 down to 0, so the first photo ends on top. They are
        // tilted by 8, 0 and -8 degrees and shifted by 10, 0 and -10.
        for (int i = 2; i >= 0; --i) {
            painter.save();
            painter.translate(mid + (i - 1) * 10, 100);
            painter.rotate((i - 1) * 8);
            framed(painter, photo(i + 1, 64, 40), QRectF(-32, -20, 64, 40));
            painter.restore();
        }
        arrow(painter, {mid, 128}, {mid, 146}, Palette::teal);
        placeScaled(painter, menuTab(1, false), {mid, 170}, 100);
        break;
    case 12:
        placeScaled(painter, menuTab(1, false), {mid, 40}, 100);
        arrow(painter, {mid, 66}, {mid, 98}, Palette::teal);
        painter.save();
        painter.translate(mid - 42, 112);
        buttonFace(painter, QRectF(0, 0, 84, 41));
        // The caption bar is drawn on a bare button face in the painter's shifted space, so the
        // rectangle starts at (0, 0).
        captionBar(painter, QRect(0, 0, 84, 41), 44, QColor(246, 243, 236, 200));
        painter.restore();
        break;
    case 14:
        badge(painter, {mid, 40}, 22, Palette::teal, Glyph::note, Palette::paper);
        badge(painter, {mid, 100}, 22, Palette::faceTop, Glyph::speaker, Palette::paper);
        badge(
            painter, {mid, 160}, 22, Palette::sand,
            [](QPainter& p, const QColor& c) { Glyph::pageArrow(p, c, true, false); }, Palette::ink);
        break;
    case 15:
        // Drawing from page 2 down to 0 leaves page 0 on top. The centres are (45, 46), (57, 100)
        // and (69, 154).
        for (int page = 2; page >= 0; --page)
            placeScaled(painter, pageIndicator(page), {mid - 12 + page * 12.0, 46 + page * 54.0}, 64);
        break;
    case 16:
        placeScaled(painter, welcome(), {mid, 62}, 100);
        placeScaled(painter, menuTab(3, true), {mid, 152}, 100);
        hand(painter, {mid + 2, 156});
        break;
    case 17:
        placeScaled(painter, adjustTab(false), {mid, 60}, 104);
        placeScaled(painter, adjustTab(true), {mid, 120}, 104);
        hand(painter, {mid + 6, 124});
        break;
    case 18: {
        const QImage album = Album::mainWindow(18);
        // The piece is the window's bottom-left 323 x 137, ending at the extended height 537. At
        // width 104 it is about 44 high.
        magnified(painter, album, QRect(0, 400, 323, 137), {mid, 136}, 104);
        arrow(painter, {mid, 28}, {mid, 88}, Palette::teal);
        break;
    }
    case 19: {
        const QImage album = Album::mainWindow(19);
        for (int i = 0; i < 4; ++i)
            magnified(painter, album, Album::functionButton(i).adjusted(-6, -6, 6, 6), {mid, 38 + i * 42.0}, 100);
        break;
    }
    case 20: {
        badge(painter, {mid, 40}, 22, Palette::faceTop, Glyph::gear, Palette::paper);
        // The window's place: 23 right of and 80 below the main window's corner.
        const qreal s = 0.15;
        // At s = 0.15 the 646 x 537 window becomes about 96.9 x 80.6. The settings window inside
        // it is about 69.8 x 57.8, offset by 3.45 and 12.
        const QRectF main(mid - 646 * s / 2, 84, 646 * s, 537 * s);
        painter.drawImage(main, Album::mainWindow(19));
        painter.fillRect(main, QColor(31, 43, 65, 110));
        framed(painter, settingsWindow(), QRectF(main.left() + 23 * s, main.top() + 80 * s, 465 * s, 385 * s));
        painter.setPen(QPen(Palette::ink, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(main.adjusted(-0.5, -0.5, 0.5, 0.5));
        break;
    }
    case 21: {
        QImage window = settingsWindow();
        QPainter p(&window);
        prepare(p);
        for (int i = 0; i < 4; ++i)
            captionBar(p, Album::settingsButton(i), 44, Album::settingsCaptionColour(i));
        p.end();
        for (int i = 0; i < 4; ++i)
            magnified(painter, window, Album::settingsButton(i).adjusted(-6, -4, 6, 4), {mid, 30 + i * 47.0}, 90);
        break;
    }
    case 22: {
        badge(painter, {mid, 40}, 22, Palette::sand, Glyph::info, Palette::ink);
        // The piece pads the OK button (359, 333, 88, 40) by 10 at the sides and 8 above and
        // below.
        magnified(painter, aboutWindow(), QRect(349, 325, 108, 56), {mid, 126}, 100);
        hand(painter, {mid + 4, 128});
        break;
    }
    case 23:
    case 24: {
        // The time the window stays, in seconds: a slice of the clock's minute and its number.
        const int seconds = step == 23 ? 5 : 2;
        const QPointF centre(mid, 64);
        badge(painter, centre, 34, Palette::paper, nullptr, Palette::ink);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMark);
        // drawPie angles are in sixteenths of a degree. 90 * 16 starts at twelve o'clock, and the
        // negative span turns clockwise, 6 degrees per second. Five seconds gives -480, a
        // 30-degree slice.
        painter.drawPie(QRectF(centre.x() - 27, centre.y() - 27, 54, 54), 90 * 16, -seconds * 6 * 16);
        inGlyphSpace(painter, QRectF(centre.x() - 34, centre.y() - 34, 68, 68),
                     [](QPainter& p) { Glyph::clock(p, Palette::ink); });
        numberMarks(painter, {mid, 144}, seconds, 9, kMark);
        break;
    }
    case 25:
        for (int song = 1; song <= 3; ++song) {
            // The rows sit at 40, 100 and 160, and each song's badge takes its own accent colour.
            badge(painter, {mid - 18, 40 + (song - 1) * 60.0}, 20, accent(song - 1), Glyph::note, Palette::ink);
            numberMarks(painter, {mid + 26, 40 + (song - 1) * 60.0}, song, 7, Palette::ink);
        }
        break;
    case 26:
        // The album's folder, with the program that plays it.
        badge(painter, {mid, 58}, 30, Palette::sand, Glyph::folder, Palette::ink);
        placeNatural(painter, Icons::programIcon(56), {mid, 136});
        badge(painter, {mid + 28, 160}, 14, Palette::teal, Glyph::check, Palette::paper);
        break;
    default:
        break;
    }
}

// The album scaled into the stage, the step's places marked: the rest steps back a little and
// each place has a ring round it.
QRectF drawStage(QPainter& painter, const Album::Stage& stage)
{
    // The album fits inside the stage with its shape kept. 646 x 486 gives min(0.415, 0.422) =
    // 0.415, while the 537-high window gives 0.382.
    const qreal scale = std::min(kStage.width() / stage.image.width(), kStage.height() / stage.image.height());
    const QSizeF size(stage.image.width() * scale, stage.image.height() * scale);
    const QRectF place(kStage.left() + (kStage.width() - size.width()) / 2,
                       kStage.top() + (kStage.height() - size.height()) / 2, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRect(place.translated(3, 4));
    painter.drawImage(place, stage.image.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // Maps an album rectangle onto the scaled picture with the same scale and offset.
    const auto toStage = [&](const QRect& r) {
        return QRectF(place.left() + r.left() * scale, place.top() + r.top() * scale, r.width() * scale,
                      r.height() * scale);
    };
    QRectF marked;
    if (!stage.marks.empty()) {
        QPainterPath rest;
        rest.addRect(place);
        QPainterPath rings;
        for (const QRect& mark : stage.marks) {
            const QRectF r = toStage(mark).adjusted(-1.5, -1.5, 1.5, 1.5);
            rings.addRoundedRect(r, 2.5, 2.5);
            marked = marked.united(r);
        }
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(31, 43, 65, 80));
        // Only the area outside the rings is dimmed. The rings, widened by 1.5 pixels, get the
        // coral outline, and their union is what this function returns.
        painter.drawPath(rest.subtracted(rings));
        painter.setPen(QPen(kMark, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(rings);
        painter.restore();
    }
    painter.setPen(QPen(Palette::ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(-0.5, -0.5, 0.5, 0.5));
    return marked;
}

// A line from a small marked place to the card, so the eye finds it on the album.
void pointToCard(QPainter& painter, const QRectF& marked)
{
    // The line is skipped when nothing is marked or when the marks cover more than a sixth of the
    // stage (268 * 205 / 6 ≈ 9157). The whole settings window, at about 178 x 147, is skipped this
    // way.
    if (marked.isEmpty() || marked.width() * marked.height() > kStage.width() * kStage.height() / 6)
        return;
    const QPointF from(marked.right() + 1, marked.center().y());
    // Clamping keeps the line's end 12 pixels inside the card's top and bottom, away from its
    // 8-pixel rounded corners.
    const QPointF to(kCard.left(), std::clamp(from.y(), kCard.top() + 12, kCard.bottom() - 12));
    painter.save();
    painter.setPen(QPen(kMark, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMark);
    painter.drawEllipse(from, 2.5, 2.5);
    painter.drawEllipse(to, 2.5, 2.5);
    painter.restore();
}

}  // namespace

QImage stepPicture(int step)
{
    const Look look = lookOf(Theme::Evening);
    QImage image = canvas(kWidth, kHeight);
    QPainter painter(&image);
    prepare(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    fillVertical(painter, QRectF(0, 0, kWidth, kHeight), look.bodyTop, look.bodyBottom);

    // The stage is drawn first and its marked union is kept, so the line to the card can go on top
    // of both at the end.
    const QRectF marked = drawStage(painter, Album::stage(step));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawRoundedRect(kCard.translated(2, 3), 8, 8);
    painter.setBrush(Palette::paper);
    painter.setPen(QPen(look.edge, 1));
    painter.drawRoundedRect(kCard.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.save();
    painter.translate(kCard.topLeft());
    // Translating lets drawCard use card-local coordinates, and the clip keeps its contents inside
    // the card. restore undoes both before pointToCard draws in picture coordinates.
    painter.setClipRect(QRectF(0, 0, kCard.width(), kCard.height()));
    drawCard(painter, step);
    painter.restore();

    pointToCard(painter, marked);
    return image;
}

std::vector<SampleAlbum::PictureFile> pictures()
{
    std::vector<SampleAlbum::PictureFile> all;
    for (int step = 1; step <= kSteps; ++step)
        all.push_back({QStringLiteral("DATA/tutorial/step%1.jpg").arg(step), [step] { return stepPicture(step); }});
    return all;
}

}  // namespace TutorialSteps
