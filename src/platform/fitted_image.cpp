#include "platform/fitted_image.h"

#include "platform/large_image.h"
#include "platform/pixels/fit_scaling.h"

QImage fittedImage(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    // Averaged premultiplied, a transparent pixel gives its neighbours none of its colour.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.format() == format ? image : image.convertToFormat(format);
    QImage scaled = newLargeImage(size, format);
    if (scaled.isNull() || source.isNull())
        return image;  // out of memory: the control that draws it scales it
    scalePixels(
        PixelRows{
            const_cast<uint8_t*>(source.constBits()), {source.width(), source.height()}, size_t(source.bytesPerLine())},
        PixelRows{scaled.bits(), {size.width(), size.height()}, size_t(scaled.bytesPerLine())});
    return scaled;
}
