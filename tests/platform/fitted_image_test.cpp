// Best fit's scaling, which the launcher's first frame shares with the viewer: smooth, exact where
// nothing changes, and never beyond the picture.
#include "platform/fitted_image.h"
#include "support/photo_picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(FittedImage, AFlatColourStaysThatColourAtEverySize)
{
    const struct {
        QSize from;
        QSize to;
    } cases[] = {
        {{640, 480}, {1440, 1080}}, {{4000, 3000}, {1440, 1080}}, {{1500, 1125}, {1440, 1080}}, {{1, 1}, {7, 5}},
        {{7, 5}, {1, 1}},           {{3000, 1}, {2, 1}},          {{3, 700}, {1000, 9}},
    };
    for (const QRgb colour : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 60, 40)}) {
        for (const auto& c : cases) {
            QImage flat(c.from, QImage::Format_RGB32);
            flat.fill(colour);
            const QImage scaled = fittedImage(flat, c.to);
            ASSERT_EQ(scaled.size(), c.to);
            QImage expected(c.to, QImage::Format_RGB32);
            expected.fill(colour);
            EXPECT_EQ(scaled, expected) << c.from.width() << "x" << c.from.height() << " to " << c.to.width() << "x"
                                        << c.to.height();
        }
    }
}

TEST(FittedImage, ScalesAsTheToolkitsSmoothScalingDoesAndKeepsTransparentColourOut)
{
    const QImage photo = photoPicture(QSize(400, 300));
    for (const QSize size : {QSize(160, 120), QSize(1000, 750), QSize(399, 299)}) {
        const PictureDifference difference = pictureDifference(
            fittedImage(photo, size), photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_LT(difference.mean, 2.0) << size.width();
    }
    // A transparent pixel beside an opaque one gives the mix none of its colour.
    QImage edge(2, 1, QImage::Format_ARGB32);
    edge.setPixel(0, 0, qRgba(255, 0, 0, 0));
    edge.setPixel(1, 0, qRgba(0, 0, 255, 255));
    const QImage mixed = fittedImage(edge, QSize(1, 1)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qRed(mixed.pixel(0, 0)), 0);
    EXPECT_NEAR(qAlpha(mixed.pixel(0, 0)), 128, 1);
    // The same size is the picture itself.
    EXPECT_EQ(fittedImage(photo, photo.size()).constBits(), photo.constBits());
}

}  // namespace
