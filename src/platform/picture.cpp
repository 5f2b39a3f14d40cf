#include "platform/picture.h"

#include "platform/bitmap_file.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_claims.h"
#include "platform/picture_file_error.h"
#include "platform/picture_orientation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The extension of the last component of a stored, Windows-style or native path, in lower case.
QString extensionOf(const QString& path)
{
    const qsizetype separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// The Qt reader of each kind that Qt decodes from a file: PNG is built into QtGui, GIF and ICO
// come with QtGui's own plugins. JPEG goes through our codec, BMP through the bitmap reader that
// checks the file is whole.
QByteArray qtFormatOf(Picture::Kind kind)
{
    switch (kind) {
    case Picture::Png:
        return "png";
    case Picture::Gif:
        return "gif";
    case Picture::Icon:
        return "ico";
    default:
        return {};
    }
}

// Checks that the path names a picture kind and an existing file; returns the native path.
QString existingPictureFile(const QString& path, Picture::Kind kind)
{
    const QString native = nativePath(path);
    if (kind == Picture::None)
        throw PlatformError(QStringLiteral("不支持的图片格式：“%1”").arg(native));
    if (!QFileInfo(native).isFile())
        throw PlatformError(QStringLiteral("找不到图片“%1”").arg(native));
    return native;
}

// The reader of a file's bytes as its kind says, never guessing another format from the content:
// the decoder is chosen by the extension, so a file whose content does not match fails clearly.
void openReader(QImageReader& reader, QBuffer& bytes, Picture::Kind kind)
{
    bytes.open(QIODevice::ReadOnly);
    reader.setDevice(&bytes);
    reader.setFormat(qtFormatOf(kind));
    reader.setAutoDetectImageFormat(false);
    // The EXIF orientation is applied by us, as for JPEG, whatever a reader would do of its own.
    reader.setAutoTransform(false);
}

// Why a reader cannot start: no decoder here, or content of another kind.
[[noreturn]] void throwUnreadable(const QString& path, Picture::Kind kind)
{
    const QByteArray format = qtFormatOf(kind);
    const QString name = QString::fromLatin1(format.toUpper());
    QString reason;
    if (!QImageReader::supportedImageFormats().contains(format))
        reason = QStringLiteral("本机缺少 %1 图片的解码器").arg(name);
    else
        reason = QStringLiteral("文件内容不是 %1 图片").arg(name);
    throw PlatformError(pictureFileError(path, reason));
}

[[noreturn]] void throwDamaged(const QString& path, Picture::Kind kind)
{
    const QString name = QString::fromLatin1(qtFormatOf(kind).toUpper());
    throw PlatformError(pictureFileError(path, QStringLiteral("%1 图片已损坏").arg(name)));
}

bool covers(const QImage& image, QSize size)
{
    return image.width() >= size.width() && image.height() >= size.height();
}

}  // namespace

QSize PictureLayout::drawnSize(QSize natural) const
{
    const QSize area = autoSize ? natural : box;
    const qint64 pw = natural.width();
    const qint64 ph = natural.height();
    const qint64 cw = area.width();
    const qint64 ch = area.height();
    if (!stretch && !(proportional && (pw > cw || ph > ch)))
        return natural;
    if (!proportional || pw <= 0 || ph <= 0)
        return area;
    // A picture wider than high takes the area's width, any other its height; when its other
    // side then overflows, it takes that side instead.
    const QSize byWidth(int(cw), int(cw * ph / pw));
    const QSize byHeight(int(ch * pw / ph), int(ch));
    if (pw > ph)
        return byWidth.height() > ch ? byHeight : byWidth;
    return byHeight.width() > cw ? byWidth : byHeight;
}

QRect PictureLayout::drawnRect(QSize natural, bool centred) const
{
    QRect rect(QPoint(0, 0), drawnSize(natural));
    if (centred)
        rect.moveTo((box.width() - rect.width()) / 2, (box.height() - rect.height()) / 2);
    return rect;
}

// Where a picture loaded to show came from: the file, as it was when it was read, is decoded
// again when more of its pixels are needed than the rendition holds. Only the path is kept, not
// the file's bytes, so that an album of photos holds little more than what it shows.
struct Picture::WholeJpeg {
    QString nativePath;
    FileStamp stamp;  // Unknown when the file changed while it was read: never decoded again
    QImage image;     // the whole picture, once something asked for it

    // The file decoded again at 1/reduction of its size; a null image when it changed since,
    // went away or cannot be decoded any more.
    QImage decodeAgain(int reduction) const
    {
        if (stamp.state != FileStamp::Present || stampOf(nativePath) != stamp)
            return QImage();
        try {
            const QByteArray data = readFileBytes(nativePath);
            if (stampOf(nativePath) != stamp)
                return QImage();
            return decodeJpeg(data, reduction);
        } catch (const PlatformError&) {
            return QImage();
        }
    }
};

Picture::Picture(const QImage& image, Kind kind) : kind_(kind)
{
    if (!image.isNull())
        frames_.append(image);
}

Picture Picture::drawnWhenUsed(QSize size, Kind kind, std::function<QImage()> draw)
{
    Picture picture;
    picture.kind_ = kind;
    picture.drawing_ = std::make_shared<Drawing>(Drawing{size, std::move(draw), QImage()});
    return picture;
}

const QList<QImage>& Picture::frames() const
{
    if (drawing_) {
        if (drawing_->draw) {
            drawing_->drawn = drawing_->draw();
            drawing_->draw = nullptr;
        }
        frames_ = {drawing_->drawn};
        drawing_.reset();
    }
    return frames_;
}

Picture::Kind Picture::kindOfFile(const QString& path)
{
    const QString extension = extensionOf(path);
    if (extension == QLatin1String("bmp"))
        return Bitmap;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return Jpeg;
    if (extension == QLatin1String("png"))
        return Png;
    if (extension == QLatin1String("gif"))
        return Gif;
    if (extension == QLatin1String("ico"))
        return Icon;
    return None;
}

Picture::Kind Picture::kindOfContent(const QString& path)
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return None;
    const QByteArray head = file.read(8);
    if (head.startsWith("\xFF\xD8\xFF"))
        return Jpeg;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return Png;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return Gif;
    if (head.startsWith("BM"))
        return Bitmap;
    if (head.size() >= 6 && head.startsWith(QByteArrayView("\0\0\1\0", 4)) && (head[4] != 0 || head[5] != 0))
        return Icon;
    return None;
}

Picture Picture::load(const QString& path)
{
    return load(path, kindOfFile(path));
}

Picture Picture::load(const QString& path, Kind kind)
{
    const QString native = existingPictureFile(path, kind);
    Picture picture;
    picture.kind_ = kind;
    if (kind == Jpeg) {
        picture.frames_.append(decodeJpegFile(path));
        return picture;
    }
    if (kind == Bitmap) {
        picture.frames_.append(decodeBitmapFile(path, readFileBytes(native)));
        return picture;
    }

    QByteArray bytes = readFileBytes(native);
    const QString claim = pictureClaimBeyondBytes(kind, bytes);
    if (!claim.isEmpty())
        throw PlatformError(pictureFileError(path, claim));
    QBuffer buffer(&bytes);
    QImageReader reader;
    openReader(reader, buffer, kind);
    if (!reader.canRead())
        throwUnreadable(path, kind);
    QImage frame;
    if (!reader.read(&frame))
        throwDamaged(path, kind);
    if (kind == Png)
        frame = uprightImage(frame, pngExifOrientation(bytes).value);
    // An animation keeps every frame with its own delay; a frame without one shows for 100 ms.
    // A damaged later frame ends the animation with the frames read before it.
    do {
        picture.frames_.append(frame);
        const int delay = reader.nextImageDelay();
        picture.delays_.append(delay > 0 ? delay : 100);
    } while (kind == Gif && reader.read(&frame));
    return picture;
}

Picture Picture::loadToShow(const QString& path, const PictureLayout& layout)
{
    const Kind kind = kindOfFile(path);
    if (kind != Jpeg)
        return load(path);
    const QString native = existingPictureFile(path, kind);
    const FileStamp before = stampOf(native);
    const QByteArray data = readFileBytes(path);
    // A header that cannot be read fails in the decode, with the message a whole decode gives.
    const QSize natural = jpegImageSize(data);
    const QSize drawn = layout.drawnSize(natural);
    const int reduction = natural.isValid() && drawn != natural ? jpegScaleToCover(natural, drawn) : 1;
    QImage decoded = decodeJpegFileBytes(path, data, reduction);
    Picture picture;
    picture.kind_ = Jpeg;
    if (reduction > 1) {
        if (!drawn.isEmpty())
            decoded = decoded.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.natural_ = natural;
        const FileStamp after = stampOf(native);
        picture.whole_ = std::make_shared<WholeJpeg>(
            WholeJpeg{native, before == after ? after : FileStamp(), QImage()});
    }
    picture.frames_.append(decoded);
    return picture;
}

QSize Picture::size() const
{
    if (drawing_)
        return drawing_->size;
    return whole_ ? natural_ : frames_.value(0).size();
}

QImage Picture::image() const
{
    if (!whole_)
        return frames().value(0);
    if (whole_->image.isNull()) {
        whole_->image = whole_->decodeAgain(1);
        // The file changed or went away since it was read (or memory ran out): the rendition
        // stands in for the whole picture.
        if (whole_->image.isNull())
            whole_->image = frames_.value(0).scaled(natural_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return whole_->image;
}

QImage Picture::frame(int index) const
{
    return index == 0 ? image() : frames().value(index);
}

QImage Picture::frameToDraw(int index, QSize size) const
{
    if (!whole_ || index != 0)
        return frame(index);
    if (covers(frames_.value(0), size))
        return frames_.value(0);
    if (!whole_->image.isNull())
        return whole_->image;
    // Drawn larger than the rendition covers (its control grew): decoded again at the reduction
    // that covers the new size, which then stands as the rendition. Only a size near the
    // picture's own needs it whole.
    const int reduction = jpegScaleToCover(natural_, size);
    if (reduction == 1)
        return image();
    const QImage again = whole_->decodeAgain(reduction);
    if (again.isNull())
        return frames_.value(0);  // drawn enlarged: the file is no longer what was shown
    frames_[0] = again;
    return again;
}

QImage loadPictureScaled(const QString& path, QSize target)
{
    const Picture::Kind kind = Picture::kindOfFile(path);
    if (kind != Picture::Jpeg)
        return Picture::load(path).image();
    existingPictureFile(path, kind);
    return decodeJpegFileToCover(path, target);
}
