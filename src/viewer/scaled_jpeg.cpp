#include "viewer/scaled_jpeg.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_file_error.h"
#include "viewer/browser_steps.h"

namespace {

// Reads a JPEG file and decodes it as decode says, from its bytes and its header's size;
// failures name the file.
template <class Decode>
ScaledPicture readJpeg(const QString& path, Decode&& decode)
{
    if (!fileExists(path))
        throw PlatformError(QStringLiteral("找不到图片“%1”").arg(path));
    const QByteArray data = readFileBytes(path);
    try {
        ScaledPicture picture;
        picture.naturalSize = jpegImageSize(data);
        decode(data, picture);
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
        const int denominator = cover.isEmpty() ? 1 : jpegScaleToCover(picture.naturalSize, cover);
        picture.image = decodeJpeg(data, denominator, &picture.incomplete);
    });
}

QRect centredPart(QSize picture, QSize window)
{
    const QPoint place(centredIn(window.width(), picture.width()), centredIn(window.height(), picture.height()));
    return QRect(-place, window) & QRect(QPoint(0, 0), picture);
}

ScaledPicture readJpegShownPart(const QString& path, QSize window)
{
    return readJpeg(path, [window](const QByteArray& data, ScaledPicture& picture) {
        const QRect whole(QPoint(0, 0), picture.naturalSize);
        const QRect shown = centredPart(picture.naturalSize, window);
        if (shown.isEmpty() || shown == whole) {
            picture.image = decodeJpeg(data, 1, &picture.incomplete);
            return;
        }
        const JpegArea area = decodeJpegArea(data, shown, &picture.incomplete);
        picture.image = area.image;
        if (area.area != whole)
            picture.part = area.area;
    });
}
