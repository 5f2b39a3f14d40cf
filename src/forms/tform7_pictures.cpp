/*
 * Draws the palette's pictures with QPainter into new images. The four item icons and the foot
 * emblem are painted with antialiasing on a transparent premultiplied ARGB canvas. The two pin
 * glyphs are painted without smoothing on an opaque RGB canvas filled with the ground colour. The
 * icons share three helpers: clearImage for the canvas, drawPhoto for the landscape motif and
 * drawCaption for the centred black caption under or inside the drawing. Each function builds and
 * returns a fresh image of the size listed beside it in the header.
 */
#include "forms/tform7_pictures.h"

#include "platform/font_def.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The pins are drawn on a ground of their own colour in the bottom-left pixel, which glyphs
// show as see-through; they are drawn without smoothing, so that no edge pixel mixes with it.
constexpr QRgb pinGround = qRgb(255, 0, 255);

QImage clearImage(int width, int height)
{
    // Filled fully transparent, so every pixel the drawing does not touch stays see-through.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont captionFont(int pixelHeight)
{
    FontDef font;
    font.name = QStringLiteral("宋体");
    font.height = -pixelHeight;
    return font.toQFont();
}

// A small landscape: sky, sun and two hills, inside a white mat and a dark edge.
void drawPhoto(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // The scene is inset 2.5 on each side, leaving a white mat inside the edge. For the 49 × 39
    // main photo that gives a 44 × 34 scene.
    const QRectF scene = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0, QColor(80, 150, 230));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(scene);
    // The clip is saved and restored, so the sun and hills cannot spill onto the mat and later
    // drawing on the same painter is not clipped.
    p.save();
    p.setClipRect(scene);
    p.setBrush(QColor(255, 210, 60));
    // The sun scales with the scene. For a 34-high scene, sun is 9.52, the disc radius 5.712, and
    // its centre about 12.4 in from the right and 11.4 down from the top.
    const qreal sun = scene.height() * 0.28;
    p.drawEllipse(QPointF(scene.right() - sun * 1.3, scene.top() + sun * 1.2), sun * 0.6, sun * 0.6);
    QPainterPath hills;
    // The hill outline starts and ends at the scene's bottom corners, rises through two quadratic
    // curves, and closes along the bottom edge.
    hills.moveTo(scene.left(), scene.bottom());
    hills.lineTo(scene.left(), scene.bottom() - scene.height() * 0.35);
    hills.quadTo(scene.left() + scene.width() * 0.3, scene.top() + scene.height() * 0.2,
                 scene.left() + scene.width() * 0.6, scene.bottom() - scene.height() * 0.3);
    hills.quadTo(scene.left() + scene.width() * 0.8, scene.bottom() - scene.height() * 0.5, scene.right(),
                 scene.bottom() - scene.height() * 0.25);
    hills.lineTo(scene.right(), scene.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(60, 160, 70));
    p.drawPath(hills);
    p.restore();
}

void drawCaption(QPainter& p, const QRect& r, const QString& text, int pixelHeight)
{
    p.setFont(captionFont(pixelHeight));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QImage paletteMainImagePicture()
{
    QImage image = clearImage(58, 58);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-pixel outline on pixel centres, so it stays sharp under
    // antialiasing. The photo spans 4.5 .. 53.5 across and leaves rows 43 .. 58 for the caption.
    drawPhoto(p, QRectF(4.5, 1.5, 49, 39));
    drawCaption(p, QRect(0, 43, 58, 15), QStringLiteral("主图像"), 12);
    return image;
}

QImage paletteSubImagePicture()
{
    QImage image = clearImage(58, 58);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Three small pictures, overlapping: the sub images a page shows.
    drawPhoto(p, QRectF(2.5, 1.5, 30, 23));
    // Painted back to front, so the third photo, lowest and in the middle, lies over the other
    // two.
    drawPhoto(p, QRectF(25.5, 8.5, 30, 23));
    drawPhoto(p, QRectF(12.5, 17.5, 30, 23));
    drawCaption(p, QRect(0, 43, 58, 15), QStringLiteral("副图像"), 12);
    return image;
}

QImage paletteDecorationPicture()
{
    QImage image = clearImage(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A rosette of eight petals round a golden heart.
    const QPointF centre(24, 17);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4;
        // Petal centres lie 9 from the heart at 45° steps. For example, i = 2 (angle π/2) puts a
        // petal at 24, 26, straight below the heart.
        const QPointF tip = centre + QPointF(std::cos(angle) * 9, std::sin(angle) * 9);
        QRadialGradient petal(tip, 7);
        petal.setColorAt(0, QColor(255, 170, 200));
        petal.setColorAt(1, QColor(210, 60, 120));
        p.setPen(QPen(QColor(150, 30, 80), 0.8));
        p.setBrush(petal);
        p.drawEllipse(tip, 6.5, 6.5);
    }
    // The gradient centre is shifted 2 up and 2 left to give a highlight. The heart is drawn after
    // the petals, so it covers their inner ends.
    QRadialGradient heart(centre - QPointF(2, 2), 8);
    heart.setColorAt(0, QColor(255, 245, 170));
    heart.setColorAt(1, QColor(230, 160, 20));
    p.setPen(QPen(QColor(150, 100, 10), 0.8));
    p.setBrush(heart);
    p.drawEllipse(centre, 6, 6);
    drawCaption(p, QRect(0, 33, 48, 15), QStringLiteral("装饰"), 12);
    return image;
}

QImage paletteFramePicture()
{
    QImage image = clearImage(65, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A white frame with a double edge, as a new frame starts out, with its name inside.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 61, 37));
    // A dashed blue outline inset 4 from the solid edge gives the double edge.
    p.setPen(QPen(QColor(40, 90, 200), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 5.5, 53, 29));
    // The caption box is the whole image, so the name is centred inside the frame.
    drawCaption(p, QRect(0, 0, 65, 41), QStringLiteral("框架"), 12);
    return image;
}

QImage paletteFootPicture()
{
    QImage image = clearImage(80, 69);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A glossy emblem: a blue sphere holding a white star, with the program's name below.
    const QPointF centre(40, 27);
    QRadialGradient sphere(centre - QPointF(8, 9), 30);
    sphere.setColorAt(0, QColor(170, 215, 255));
    sphere.setColorAt(0.6, QColor(40, 110, 210));
    sphere.setColorAt(1, QColor(15, 50, 120));
    p.setPen(QPen(QColor(15, 45, 110), 1));
    p.setBrush(sphere);
    p.drawEllipse(centre, 24, 24);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius 14 and radius 6 at 36° steps, starting straight up
        // (−π/2), which makes a five-pointed star. i = 0 is the top tip at 40, 13.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 14 : 6;
        const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    // The star is white at alpha 230, so a trace of the sphere shows through it.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(star);
    // The name reuses the caption font at 11 pixels, bold and in another family, in the 16-high
    // strip at the bottom.
    QFont name = captionFont(11);
    name.setBold(true);
    name.setFamily(QStringLiteral("DejaVu Sans"));
    p.setFont(name);
    p.setPen(QColor(20, 55, 130));
    p.drawText(QRect(0, 53, 80, 16), Qt::AlignCenter, QStringLiteral("Morphalux"));
    return image;
}

QImage palettePinLyingPicture()
{
    // RGB32 has no alpha, so see-through rests only on the ground colour. Nothing here paints the
    // bottom-left pixel (0, 12), so it keeps that colour.
    QImage image(20, 13, QImage::Format_RGB32);
    image.fill(pinGround);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 6, 7, 6);                       // the needle
    p.fillRect(7, 4, 7, 5, QColor(200, 40, 40));  // the body
    // Without antialiasing, a 1-pixel outline of a 6 × 4 rect covers 7 × 5 pixels, the same area
    // as the fillRect above. The same holds for the 2 × 10 outline of the 3 × 11 head.
    p.drawRect(7, 4, 6, 4);
    p.fillRect(14, 1, 3, 11, QColor(200, 40, 40));  // the head
    p.drawRect(14, 1, 2, 10);
    p.drawLine(17, 6, 19, 6);
    return image;
}

QImage palettePinUprightPicture()
{
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(pinGround);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(200, 40, 40));
    // The 10 × 10 disc inside the 13 × 13 image leaves a ground-coloured border on every side,
    // including the bottom-left pixel.
    p.drawEllipse(QRect(1, 1, 10, 10));
    p.setBrush(QColor(250, 200, 200));
    p.drawEllipse(QRect(4, 4, 4, 4));
    return image;
}
