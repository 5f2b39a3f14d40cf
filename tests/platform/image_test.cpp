/*
 * Tests the Image control in three ways: where destRect places a picture under the stretch,
 * proportional and center flags, how a transparent bitmap lets the form's colour through wherever
 * its bottom-left colour occurs, and how autoSize ties the control's size to its picture. Pictures
 * are solid RGB32 images from filled, and results are read from destRect, geometry or a grab of
 * the whole form.
 */
#include "platform/controls/image.h"
#include "platform/controls/form.h"
#include "platform/vcl_color.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Returns an opaque RGB32 image of one colour; most tests need only its size, the transparency
// test a known ink value.
QImage filled(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(Image, destRectFollowsStretchProportionalAndCenter)
{
    // Each row gives the picture and control sizes, the three flags and the rectangle destRect
    // must return. For example, 40x20 with stretch and proportional in 100x80 scales by 100 / 40 =
    // 2.5 to 100x50, and centring adds (80 - 50) / 2 = 15 to y. In the 500x300 row, 50 / 300 of
    // 500 is 83.3, so the width is 83 and x is (100 - 83) / 2 = 8.
    const struct {
        QSize picture;
        QSize control;
        bool stretch, proportional, center;
        QRect expected;
    } cases[] = {
        {{40, 20}, {100, 80}, false, false, false, {0, 0, 40, 20}},
        {{40, 20}, {100, 80}, false, false, true, {30, 30, 40, 20}},
        {{40, 20}, {100, 80}, true, false, false, {0, 0, 100, 80}},
        // Proportional alone never enlarges; with stretch it does.
        {{40, 20}, {100, 80}, false, true, false, {0, 0, 40, 20}},
        {{40, 20}, {100, 80}, true, true, false, {0, 0, 100, 50}},
        {{40, 20}, {100, 80}, true, true, true, {0, 15, 100, 50}},
        {{400, 300}, {100, 100}, false, true, false, {0, 0, 100, 75}},
        {{300, 400}, {100, 100}, false, true, false, {0, 0, 75, 100}},
        // Too high when fitted to the width: fitted to the height, the width truncated.
        {{500, 300}, {100, 50}, false, true, true, {8, 0, 83, 50}},
        {{30, 200}, {100, 100}, false, true, false, {0, 0, 15, 100}},
        {{3, 2}, {100, 100}, true, true, false, {0, 0, 100, 66}},
        {{50, 50}, {100, 40}, true, true, false, {0, 0, 40, 40}},
        // Centring a larger picture: half the negative free space, truncated toward zero.
        {{121, 91}, {100, 80}, false, false, true, {-10, -5, 121, 91}},
    };
    for (const auto& c : cases) {
        Image image;
        image.resize(c.control);
        // Only the picture's dimensions matter to destRect, so any fill colour would do.
        image.setPicture(Picture(filled(c.picture.width(), c.picture.height(), 0xFF000000)));
        image.setStretch(c.stretch);
        image.setProportional(c.proportional);
        image.setCenter(c.center);
        // The loop has no case index, so the inputs are streamed to identify a failing row.
        EXPECT_EQ(image.destRect(), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " in " << c.control.width() << "x"
            << c.control.height() << " stretch " << c.stretch << " proportional " << c.proportional << " center "
            << c.center;
    }
}

// Only a bitmap loses its bottom-left colour, wherever the colour occurs; other kinds keep
// their own pixels.
TEST(Image, transparentBitmapShowsTheWindowWhereItHasItsCornerColour)
{
    // Three distinct opaque colours, so each grabbed pixel shows whether it came from the form,
    // the keyed colour or the picture's ink.
    constexpr QRgb window = 0xFF00FF00;
    constexpr QRgb key = 0xFFFF0000;
    constexpr QRgb ink = 0xFF0000FF;
    QImage picture = filled(8, 8, ink);
    // (0, 7) is the bottom-left pixel of the 8x8 picture and so sets the key colour; (5, 2)
    // repeats it away from the corner to show that every pixel of that colour is affected.
    picture.setPixel(0, 7, key);
    picture.setPixel(5, 2, key);
    const struct {
        Picture::Kind kind;
        bool transparent;
        QRgb atKey;
    } cases[] = {
        {Picture::Bitmap, true, window},
        {Picture::Bitmap, false, key},
        {Picture::Png, true, key},
        {Picture::Jpeg, true, key},
    };
    for (const auto& c : cases) {
        // A fresh form per case, so no earlier child image can paint into this grab.
        Form form(QStringLiteral("Window"), QString());
        form.resize(20, 20);
        form.setColor(vclColorValue(QColor(window)));
        // The form is the image's Qt parent and deletes it when the form leaves scope at the end
        // of the iteration.
        auto* image = new Image(&form);
        image->setBounds(0, 0, 8, 8);
        image->setPicture(Picture(picture, c.kind));
        image->setTransparent(c.transparent);
        const QImage shot = form.grab().toImage();
        EXPECT_EQ(shot.pixel(0, 7), c.atKey) << "kind " << c.kind << ", transparent " << c.transparent;
        EXPECT_EQ(shot.pixel(5, 2), c.atKey) << "kind " << c.kind << ", transparent " << c.transparent;
        // (3, 3) holds ink in every case, which shows the picture is drawn at all and only
        // key-coloured pixels change.
        EXPECT_EQ(shot.pixel(3, 3), ink) << "kind " << c.kind << ", transparent " << c.transparent;
    }
}

TEST(Image, autoSizeHoldsThePictureSizeUntilSwitchedOff)
{
    Image image;
    image.setBounds(0, 0, 48, 48);
    image.setPicture(Picture(filled(30, 20, 0xFF000000)));
    EXPECT_EQ(image.size(), QSize(48, 48));

    // Turning autoSize on resizes at once to the current 30x20 picture; afterwards setBounds moves
    // the control but cannot change its size, and each new picture resizes it again.
    image.setAutoSize(true);
    EXPECT_EQ(image.size(), QSize(30, 20));
    image.setBounds(5, 6, 84, 41);
    EXPECT_EQ(image.geometry(), QRect(5, 6, 30, 20));
    image.setPicture(Picture(filled(12, 10, 0xFF000000)));
    EXPECT_EQ(image.size(), QSize(12, 10));

    // Turning it off keeps the last size rather than restoring 48x48; only the next setBounds
    // changes it.
    image.setAutoSize(false);
    EXPECT_EQ(image.size(), QSize(12, 10));
    image.setBounds(5, 6, 84, 41);
    EXPECT_EQ(image.size(), QSize(84, 41));
}

}  // namespace
