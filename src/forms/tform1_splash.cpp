/*
 * Makes every built-in picture of the start-up splash in code, so the splash needs no image files.
 * splashPlaces gives the 11 placements: the ground, number 7, at offset 0,0, and each other
 * picture relative to it, with a flag for transparent drawing. splashPicture turns a number into
 * its image. The ground, at 640 x 480, and the four element-kind tiles are painted here. The photo
 * cards, the disc and the maker's plate come from the splashart helpers.
 */
#include "forms/tform1_splash.h"

#include "forms/splash_art.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A transparent premultiplied canvas, so only the pixels painted on it cover what lies beneath.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The ground: a night-blue sky with the product's name in the free middle of the layout.
QImage ground()
{
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    splashart::paintNightSky(p, image.rect(), QPointF(330, 170), 260);
    splashart::paintProductTitle(p, 140, 96, 370);
    p.setPen(QColor(160, 185, 215));
    p.setFont(splashart::font(12));
    // The hint's box spans x 140 to 510, the same 370-pixel span given to the title above it, so
    // both centre on the same axis.
    p.drawText(QRect(140, 226, 370, 18), Qt::AlignCenter, QStringLiteral("正在启动设计器，单击画面可跳过……"));
    return image;
}

// One element kind: its sign over its name.
QImage elementKind(int kind)
{
    // Each tile is 64 x 60. The 0.5 offsets put the 1-pixel border on pixel centres so it draws
    // sharp, and the 63 x 59 rectangle ends at 63.5 x 59.5, inside the image.
    QImage image = blank(64, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 200, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(QRectF(0.5, 0.5, 63, 59), 8, 8);
    // The sign takes the 36 x 30 area at (14, 7) and ends at y 37, leaving the band from y 40 to
    // 56 for the name.
    const QRectF sign(14, 7, 36, 30);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(Qt::NoBrush);
    QString name;
    // The cases are kind 0 button, 1 image and 2 title. Any other kind, including 3, draws the
    // dashed frame.
    switch (kind) {
    case 0:
        name = QStringLiteral("按钮");
        p.setBrush(QColor(90, 150, 220));
        // Shrinking the sign by 6 at top and bottom gives a 36 x 18 bar from y 13 to 31.
        p.drawRoundedRect(sign.adjusted(0, 6, 0, -6), 5, 5);
        break;
    case 1: {
        name = QStringLiteral("图像");
        p.drawRect(sign);
        QPainterPath hill;
        // With the sign's left at 14, top at 7, right at 50 and bottom at 37, the hill runs
        // through (16,35), (28,19), (38,29) and (48,35); drawPath fills it as a closed shape.
        hill.moveTo(sign.left() + 2, sign.bottom() - 2);
        hill.lineTo(sign.left() + 14, sign.top() + 12);
        hill.lineTo(sign.left() + 24, sign.bottom() - 8);
        hill.lineTo(sign.right() - 2, sign.bottom() - 2);
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawPath(hill);
        break;
    }
    case 2:
        name = QStringLiteral("标题");
        p.setFont(splashart::font(22, true));
        p.drawText(sign.toRect(), Qt::AlignCenter, QStringLiteral("Aa"));
        break;
    default:
        name = QStringLiteral("框架");
        p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
        p.drawRect(sign.adjusted(2, 2, -2, -2));
        break;
    }
    p.setPen(QColor(225, 235, 250));
    p.setFont(splashart::font(12));
    p.drawText(QRect(0, 40, 64, 16), Qt::AlignCenter, name);
    return image;
}

}  // namespace

const std::array<SplashPlace, 11>& splashPlaces()
{
    // The first entry is the ground itself, at 0,0 and drawn opaque. Only numbers 2 to 6, the
    // album pages, are drawn transparent over it.
    static const std::array<SplashPlace, 11> places = {{{7, 0, 0, false},
                                                        {2, 511, 18, true},
                                                        {3, 512, 175, true},
                                                        {4, 512, 308, true},
                                                        {5, 395, 309, true},
                                                        {6, 229, 309, true},
                                                        {8, 29, 413, false},
                                                        {9, 32, 20, false},
                                                        {10, 67, 104, false},
                                                        {11, 34, 190, false},
                                                        {12, 71, 276, false}}};
    return places;
}

QImage splashPicture(int number)
{
    switch (number) {
    case 7:
        return ground();
    case 2:
        return splashart::photoCard(110, 148, QColor(250, 150, 90), QColor(255, 220, 160), 0);
    case 3:
        return splashart::photoCard(110, 124, QColor(120, 170, 230), QColor(210, 230, 250), 1);
    case 4:
        return splashart::photoCard(110, 157, QColor(110, 180, 240), QColor(200, 235, 255), 2);
    case 5:
        return splashart::photoCard(109, 157, QColor(170, 220, 250), QColor(230, 245, 255), 3);
    case 6:
        return splashart::disc();
    case 8:
        return splashart::makerPlate();
    case 9:
    case 10:
    case 11:
    case 12:
        // Subtracting 9 maps numbers 9..12 to kinds 0..3; for example, 11 gives 2, the title tile.
        return elementKind(number - 9);
    default:
        // Any number without a case gets a null image, including 1, which the place table does not
        // list.
        return {};
    }
}
