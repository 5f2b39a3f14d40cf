#include "platform/large_image.h"

#include <gtest/gtest.h>

namespace {

TEST(LargeImage, IsAnOrdinaryImageOfItsSizeAndFormatLargeOrSmall)
{
    for (const QSize size : {QSize(3000, 2000), QSize(7, 3)}) {
        SCOPED_TRACE(size.width());
        QImage image = newLargeImage(size, QImage::Format_RGB32);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(1, 2, 3));
        const QImage copy = image;
        image.setPixel(0, 0, qRgb(4, 5, 6));
        EXPECT_EQ(copy.pixel(0, 0), qRgb(10, 20, 30)) << "a copy keeps its pixels";
        EXPECT_EQ(copy.pixel(size.width() - 1, size.height() - 1), qRgb(1, 2, 3));
    }
    EXPECT_EQ(newLargeImage(QSize(801, 3000), QImage::Format_Grayscale8).bytesPerLine(), 804)
        << "lines aligned to 32 bits";
}

TEST(LargeImage, APartSharesThePixelsUntilEitherChanges)
{
    QImage image = newLargeImage(QSize(1200, 1000), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    }
    const QRect rect(301, 17, 500, 400);
    QImage part = sharedPart(image, rect);
    ASSERT_EQ(part.size(), rect.size());
    EXPECT_EQ(part, image.copy(rect));
    EXPECT_EQ(part.constBits(), image.constScanLine(17) + 301 * 4) << "no copy was made";

    image.setPixel(301, 17, qRgb(0, 0, 0));
    EXPECT_EQ(part.pixel(0, 0), qRgb(301 % 256, 17, 7)) << "the image's change stays out of the part";
    part.setPixel(1, 0, qRgb(9, 9, 9));
    EXPECT_EQ(image.pixel(302, 17), qRgb(302 % 256, 17, 7)) << "and the part's out of the image";
}

}  // namespace
