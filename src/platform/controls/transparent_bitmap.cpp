/*
 * Makes the pixels of one colour fully transparent: withTransparentColor compares each pixel's
 * red, green and blue with the key, and withTransparentCorner takes its key from the bottom-left
 * pixel.
 */
#include "platform/controls/transparent_bitmap.h"

QImage withTransparentColor(const QImage& image, QRgb key)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    key &= 0x00FFFFFF;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // A match becomes 0, transparent black.
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
        }
    }
    return result;
}

QImage withTransparentCorner(const QImage& image)
{
    if (image.isNull())
        return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return withTransparentColor(argb, argb.pixel(0, argb.height() - 1));
}
