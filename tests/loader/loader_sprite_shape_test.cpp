// The sprite window's colour-key shape: every pixel whose colour differs from the top-left one.
#include "forms/tform29.h"
#include "support/app_fixture.h"

#include <QImage>

namespace {

using SpriteShape = AppTest;

QRegion shapeOf(const QImage& picture)
{
    Form29->clearMask();
    Form29->Image1->setPicture(Picture(picture));
    Form29->Button1Click();
    return Form29->mask();
}

TEST_F(SpriteShape, RegionCoversExactlyThePixelsOtherThanTheKey)
{
    start();
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(2, 1, qRgb(255, 0, 0));
    picture.setPixel(2, 2, qRgb(255, 0, 0));
    picture.setPixel(3, 1, qRgb(0, 0, 255));
    picture.setPixel(5, 3, qRgb(0, 0, 0));  // a single pixel of the last row is kept
    EXPECT_EQ(shapeOf(picture), QRegion(2, 1, 2, 1) + QRegion(2, 2, 1, 1) + QRegion(5, 3, 1, 1));

    // The top-left colour is the key wherever it occurs, also when it is no background.
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 128, 0));
    picture.setPixel(4, 2, qRgb(0, 128, 0));
    EXPECT_EQ(shapeOf(picture), QRegion(0, 0, 6, 4) - QRegion(0, 0, 1, 1) - QRegion(4, 2, 1, 1));
}

TEST_F(SpriteShape, PictureOfKeyColourOnlyKeepsTheShapeItHad)
{
    start();
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    shapeOf(picture);
    const QRegion before = Form29->mask();
    picture.fill(Qt::white);
    Form29->Image1->setPicture(Picture(picture));
    Form29->Button1Click();
    EXPECT_EQ(Form29->mask(), before);
}

}  // namespace
