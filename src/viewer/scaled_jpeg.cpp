/*
 * Reads JPEG files decoded at the size they will be shown: scaled down to cover a size, fitted
 * proportionally into a box, or only the part a centred window shows. Each reader goes through
 * readJpeg. readJpeg takes the picture's size from the JPEG header before decoding, so each decode
 * step can choose its scale or area from that size. It also adds the file name to every decoding
 * error.
 */
#include "viewer/scaled_jpeg.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/fitted_image.h"
#include "platform/jpeg_codec.h"
#include "platform/picture.h"
#include "platform/picture_file_error.h"
#include "viewer/browser_steps.h"

namespace {

// A window on a scaled screen places a picture at its own size in its own pixels, which may put it
// a device pixel or two from where the device pixels alone would centre it.
constexpr int kShownPartMargin = 4;

// Reads a JPEG file and decodes it as decode says, from its bytes and its header's size;
// failures name the file.
template <class Decode>
ScaledPicture readJpeg(const QString& path, Decode&& decode)
{
    // A missing file gets its own message, thrown before the try, so pictureFileError does not
    // wrap it.
    if (!fileExists(path))
        throw PlatformError(QStringLiteral("找不到图片“%1”").arg(path));
    const QByteArray data = readFileBytes(path);
    try {
        ScaledPicture picture;
        picture.naturalSize = jpegImageSize(data);
        decode(data, picture);
        // When the header gives no valid size, the decoded image's size is taken as naturalSize.
        if (!picture.naturalSize.isValid())
            picture.naturalSize = picture.image.size();
        return picture;
    } catch (const PlatformError& error) {
        throw PlatformError(pictureFileError(path, error.message()));
    }
}

}  // namespace

ScaledPicture readJpegToCover(const QString& path, QSize cover)
{
    return readJpeg(path, [cover](const QByteArray& data, ScaledPicture& picture) {
        // An empty cover decodes at full size, denominator 1.
        const int denominator = cover.isEmpty() ? 1 : jpegScaleToCover(picture.naturalSize, cover);
        picture.image = decodeJpeg(data, denominator, &picture.incomplete);
    });
}

PictureLayout bestFitLayout(QSize box)
{
    PictureLayout layout;
    layout.box = box;
    layout.stretch = true;
    layout.proportional = true;
    return layout;
}

// Gives the same size readJpegFitted fits to, for an image decoded elsewhere; naturalSize, not
// image.size(), decides it.
QImage bestFitImage(const QImage& image, QSize naturalSize, QSize box)
{
    return fittedImage(image, bestFitLayout(box).drawnSize(naturalSize));
}

ScaledPicture readJpegFitted(const QString& path, QSize box)
{
    const PictureLayout layout = bestFitLayout(box);
    ScaledPicture picture = readJpeg(path, [&](const QByteArray& data, ScaledPicture& picture) {
        // The JPEG is decoded in the eighths of its size that jpegEighthsToCover picks for the
        // drawn size; an empty box decodes at full size, 8 eighths.
        const int eighths = box.isEmpty()
                                ? 8
                                : jpegEighthsToCover(picture.naturalSize, layout.drawnSize(picture.naturalSize));
        picture.image = decodeJpegEighths(data, eighths, &picture.incomplete);
    });
    const QSize fitted = layout.drawnSize(picture.naturalSize);
    // The decoded scale need not match the drawn size, so the image is resampled to it; an empty
    // box or drawn size keeps the decoded image.
    if (!box.isEmpty() && !fitted.isEmpty() && picture.image.size() != fitted)
        picture.image = fittedImage(picture.image, fitted);
    return picture;
}

QRect centredPart(QSize picture, QSize window)
{
    const QPoint place(centredIn(window.width(), picture.width()), centredIn(window.height(), picture.height()));
    // place is where the picture's top-left lies in the window, so the window starts at -place in
    // picture coordinates. With place (-300, -250) and a 400 × 300 window, the part is 400 × 300
    // at (300, 250), clipped to the picture.
    return QRect(-place, window) & QRect(QPoint(0, 0), picture);
}

ScaledPicture readJpegShownPart(const QString& path, QSize window)
{
    return readJpeg(path, [window](const QByteArray& data, ScaledPicture& picture) {
        const QRect whole(QPoint(0, 0), picture.naturalSize);
        const int margin = kShownPartMargin;
        const QRect shown = centredPart(picture.naturalSize, window).adjusted(-margin, -margin, margin, margin) & whole;
        // When nothing is shown, or the margin takes in the whole picture, the whole picture is
        // decoded and part stays unset.
        if (shown.isEmpty() || shown == whole) {
            picture.image = decodeJpeg(data, 1, &picture.incomplete);
            return;
        }
        const JpegArea area = decodeJpegArea(data, shown, &picture.incomplete);
        picture.image = area.image;
        // part is taken from the area actually decoded, which may differ from the one asked for,
        // and is set only when that area is less than the whole picture.
        if (area.area != whole)
            picture.part = area.area;
    });
}
