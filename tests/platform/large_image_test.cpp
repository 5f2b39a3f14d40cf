#include "platform/large_image.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// Above the size that takes memory of its own, the image lays its lines out as the toolkit's own
// images do, whatever the depth and however odd the width: what is drawn on it is what is drawn
// on an ordinary image.
TEST(LargeImage, ALargeImageHoldsWhatIsDrawnOnItAsAnOrdinaryImageDoes)
{
    const struct {
        QImage::Format format;
        QSize size;
    } cases[] = {
        {QImage::Format_RGB32, QSize(1201, 1001)},
        {QImage::Format_RGB888, QSize(1801, 901)},
        {QImage::Format_Grayscale8, QSize(2001, 3001)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        QImage large = newLargeImage(c.size, c.format);
        QImage ordinary(c.size, c.format);
        ASSERT_GE(ordinary.sizeInBytes(), 4 << 20) << "large enough to take memory of its own";
        ASSERT_EQ(large.size(), c.size);
        ASSERT_EQ(large.format(), c.format);
        EXPECT_EQ(large.bytesPerLine(), ordinary.bytesPerLine());
        for (QImage* image : {&large, &ordinary}) {
            image->fill(0);
            QPainter painter(image);
            painter.setPen(QPen(Qt::white, 3));
            painter.drawLine(QPoint(0, 0), QPoint(c.size.width() - 1, c.size.height() - 1));
            painter.fillRect(QRect(c.size.width() - 7, c.size.height() - 5, 7, 5), Qt::white);
        }
        EXPECT_EQ(large, ordinary);
    }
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
