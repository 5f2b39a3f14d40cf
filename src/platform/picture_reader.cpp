#include "platform/picture_reader.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/icns_entries.h"
#include "platform/library_pictures.h"
#include "platform/picture.h"
#include "platform/picture_claims.h"
#include "platform/picture_file_error.h"
#include "platform/picture_format.h"
#include "platform/picture_orientation.h"
#include "platform/svg_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The system's own kinds among the readers' formats, whose headers are checked against their
// bytes before a reader allocates anything.
Picture::Kind ownKindOf(const QByteArray& format)
{
    if (format == "png")
        return Picture::Png;
    if (format == "gif")
        return Picture::Gif;
    if (format == "ico")
        return Picture::Icon;
    return Picture::None;
}

// The reader of a file's bytes as the format says, never guessing another format from the
// content, so that a file whose content does not match fails clearly.
void openReader(QImageReader& reader, QBuffer& bytes, const QByteArray& format)
{
    bytes.open(QIODevice::ReadOnly);
    reader.setDevice(&bytes);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    // The EXIF orientation of PNG is applied by us, as for JPEG, whatever its reader would do of
    // its own; the readers of the other formats turn what they know of (a TIFF's orientation).
    reader.setAutoTransform(ownKindOf(format) == Picture::None);
}

// An icon holds its picture at several sizes: the largest is the one shown, the one of most
// colours among pictures of one size. A reader that cannot tell a picture's size without
// decoding it decodes each.
void jumpToLargestIcon(QImageReader& reader)
{
    int best = -1;
    qint64 bestArea = -1;
    int bestDepth = -1;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        QSize size = reader.size();
        int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        if (!size.isValid()) {
            QImage probe;
            if (!reader.read(&probe))
                continue;
            size = probe.size();
            depth = probe.depth();
        }
        const qint64 area = qint64(size.width()) * size.height();
        if (area > bestArea || (area == bestArea && depth > bestDepth)) {
            best = i;
            bestArea = area;
            bestDepth = depth;
        }
    }
    reader.jumpToImage(qMax(best, 0));
}

// Why a reader cannot start: no decoder here, or content of another kind.
[[noreturn]] void throwUnreadable(const QString& path, const QByteArray& format)
{
    QString reason;
    if (!canReadPictureFormat(format))
        reason = unreadableFormatReason(format);
    else
        reason = QStringLiteral("文件内容不是 %1 图片").arg(QString::fromLatin1(format.toUpper()));
    throw PlatformError(pictureFileError(path, reason));
}

[[noreturn]] void throwDamaged(const QString& path, const QByteArray& format)
{
    const QString name = QString::fromLatin1(format.toUpper());
    throw PlatformError(pictureFileError(path, QStringLiteral("%1 图片已损坏").arg(name)));
}

}  // namespace

QImage inScalableFormat(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    default:
        return image;
    }
}

void allowReadersThePixelBound()
{
    // Qt's readers refuse a picture above their own allocation limit, 128 MB unless raised, far
    // below the program's bound; the bound is checked on the picture's size before reading, and
    // the limit stays as a backstop for a reader that cannot tell the size beforehand, at 8 bytes
    // a pixel for a picture of 16 bits a channel.
    static const bool raised = [] {
        QImageReader::setAllocationLimit(int(kMostPicturePixels * 8 >> 20));
        return true;
    }();
    Q_UNUSED(raised);
}

void refuseBeyondPixelBound(const QImageReader& reader, const QString& path, const QString& kind)
{
    const QSize size = reader.size();
    if (beyondPixelBound(size.width(), size.height()))
        throw PlatformError(pictureFileError(path, tooLargePictureReason(kind, size.width(), size.height())));
}

bool isDrawingFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

ReadPicture readPictureOfFormat(const QString& path, const QByteArray& format,
                                const std::function<QSize(QSize natural)>& drawnSizeOf)
{
    const QString native = nativePath(path);
    if (!isRegularFile(native))
        throw PlatformError(noPictureFileError(native));
    if (format.isEmpty())
        throw PlatformError(QStringLiteral("不支持的图片格式：“%1”").arg(shownPath(native)));
    if (!canReadPictureFormat(format))
        throwUnreadable(path, format);
    QByteArray bytes = readFileBytes(native);
    if (isDrawingFormat(format))
        return readDrawing(path, format, bytes, drawnSizeOf);
    ReadPicture read;
    const auto libraryRead = [&](const QByteArray& libraryFormat, const QByteArray& libraryBytes) {
        const LibraryPicture picture = decodeLibraryPicture(libraryFormat, libraryBytes, drawnSizeOf);
        read.frames.append(picture.image);
        read.delays.append(100);
        read.naturalSize = picture.naturalSize;
        return read;
    };
    if (hasLibraryReader(format)) {
        try {
            return libraryRead(format, bytes);
        } catch (const PlatformError& error) {
            throw PlatformError(pictureFileError(path, error.message()));
        }
    }
    if (format == "icns") {
        if (const QByteArray largest = largestIcnsJpeg2000(bytes); !largest.isEmpty()) {
            try {
                return libraryRead("jp2", largest);
            } catch (const PlatformError&) {
                // Not decoded here: the largest picture the icon reader takes is shown instead.
            }
        }
    }
    const Picture::Kind own = ownKindOf(format);
    if (own != Picture::None) {
        const QString claim = pictureClaimBeyondBytes(own, bytes);
        if (!claim.isEmpty())
            throw PlatformError(pictureFileError(path, claim));
    }
    QBuffer buffer(&bytes);
    allowReadersThePixelBound();
    QImageReader reader;
    openReader(reader, buffer, format);
    if (!reader.canRead())
        throwUnreadable(path, format);
    if (format == "ico" || format == "icns")
        jumpToLargestIcon(reader);

    refuseBeyondPixelBound(reader, path, QString::fromLatin1(format.toUpper()));
    QImage frame;
    if (!reader.read(&frame))
        throwDamaged(path, format);
    if (own == Picture::Png)
        frame = uprightImage(frame, pngExifOrientation(bytes).value);
    read.naturalSize = frame.size();
    // An animation keeps every frame with its own delay; a frame without one shows for 100 ms.
    // A damaged later frame ends the animation with the frames read before it.
    do {
        read.frames.append(inScalableFormat(frame));
        const int delay = reader.nextImageDelay();
        read.delays.append(delay > 0 ? delay : 100);
    } while (own == Picture::Gif && reader.read(&frame));
    return read;
}
