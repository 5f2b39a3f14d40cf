#include "viewer/scaled_jpeg.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_file_error.h"

ScaledPicture readJpegToCover(const QString& path, QSize cover)
{
    if (!fileExists(path))
        throw PlatformError(QStringLiteral("找不到图片“%1”").arg(path));
    const QByteArray data = readFileBytes(path);
    try {
        ScaledPicture picture;
        picture.naturalSize = jpegImageSize(data);
        const int denominator = cover.isEmpty() ? 1 : jpegScaleToCover(picture.naturalSize, cover);
        picture.image = decodeJpeg(data, denominator);
        if (!picture.naturalSize.isValid())
            picture.naturalSize = picture.image.size();
        return picture;
    } catch (const PlatformError& error) {
        throw PlatformError(pictureFileError(path, error.message()));
    }
}
