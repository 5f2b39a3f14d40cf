/*
 * Maps the converter's target-type text to a picture kind and its extension, makes the JPEG and
 * bitmap bytes of a converted picture, carries a source's EXIF block over, and decides where each
 * converted picture may be written. convertFile asks conversionTarget first, then writes the bytes
 * made here atomically.
 */
#include "viewer/converter_writers.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/exif_block.h"
#include "platform/jpeg_codec.h"
#include "viewer/pst_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

std::optional<ConvertedKind> convertedKindOf(const QString& targetType)
{
    if (targetType == u"Jpg")
        return ConvertedKind::Jpg;
    if (targetType == u"Bmp")
        return ConvertedKind::Bmp;
    if (targetType == u"Ptt")
        return ConvertedKind::Ptt;
    if (targetType == u"Pst")
        return ConvertedKind::Pst;
    return std::nullopt;
}

QString convertedExtension(ConvertedKind kind)
{
    switch (kind) {
    case ConvertedKind::Jpg:
        return QStringLiteral(".jpg");
    case ConvertedKind::Bmp:
        return QStringLiteral(".bmp");
    case ConvertedKind::Ptt:
        return QStringLiteral(".ptt");
    case ConvertedKind::Pst:
        return QStringLiteral(".pst");
    }
    // Reached only for a value outside the four kinds.
    return QString();
}

QByteArray convertedJpeg(const QImage& image, const QByteArray& exifSegment)
{
    return withExifSegment(encodeJpeg(image, 90), exifSegment);
}

QByteArray sourceExifSegment(const QString& source, std::optional<qint32> pstPassword)
{
    try {
        const QByteArray bytes = readFileBytes(source);
        // With a password, PstTransform turns the file's bytes into the hidden JPEG, whose block
        // is taken.
        return exifSegmentOf(pstPassword ? PstTransform(bytes, *pstPassword) : bytes);
    } catch (const PlatformError&) {
        // Gone since it was converted: the picture goes without its block.
        return {};
    }
}

void writeBmpPicture(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image or a failed encode throws before anything is written.
    if (image.isNull() || !image.save(&buffer, "BMP"))
        throw PlatformError(QStringLiteral("无法把图片写成位图文件“%1”。").arg(QDir::toNativeSeparators(path)));
    writeFileAtomic(path, bytes);
}

ConversionTarget conversionTarget(const QString& source, const QString& entry, const QString& targetFolder,
                                  ConvertedKind kind, bool inPlace)
{
    // For the entry "a.ptt" and a JPG target, this gives "a.jpg".
    const QString name = entry.left(entry.size() - 4) + convertedExtension(kind);
    const QString sourcePath = QDir::cleanPath(nativePath(source));
    // An existing file of the name in another case is the file the system would write over.
    const QString path = QDir::cleanPath(nativePath(targetFolder + name));
    // The same path is a replacement in place, and a refusal for a save as.
    if (path == sourcePath) {
        if (inPlace)
            return {path, true, QString()};
        return {QString(), false, QStringLiteral("另存的图片“%1”就是原图片，原图片不会被替换").arg(shownPath(name))};
    }
    if (pathExists(path))
        return {QString(), false,
                QStringLiteral("“%1”已经存在，不会被替换").arg(shownPath(QFileInfo(path).fileName()))};
    return {path, false, QString()};
}
