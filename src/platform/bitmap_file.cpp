#include "platform/bitmap_file.h"

#include "platform/bitmap_size.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/picture_file_error.h"

#include <QBuffer>
#include <QImageReader>

Picture loadBitmapFile(const QString& path)
{
    QByteArray bytes = readFileBytes(path);
    if (bytes.isEmpty())
        return Picture();
    // A bitmap file begins with its file header, "BM".
    if (!bytes.startsWith("BM"))
        throw PlatformError(pictureFileError(path, QStringLiteral("文件内容不是 BMP 图片")));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!bitmapClaimFits(reader.size(), bytes.size()) || !reader.read(&image))
        throw PlatformError(pictureFileError(path, QStringLiteral("BMP 图片已损坏")));
    return Picture(image, Picture::Bitmap);
}
