#include "platform/picture.h"

#include "platform/bitmap_file.h"
#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_file_error.h"
#include "platform/picture_format.h"
#include "platform/picture_orientation.h"
#include "platform/picture_reader.h"
#include "platform/pixels/fit_scaling.h"

namespace {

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

// Checks that the path names a picture kind and an existing file; returns the native path. A
// name of a format no reader here takes says so.
QString existingPictureFile(const QString& path, Picture::Kind kind)
{
    const QString native = nativePath(path);
    if (kind == Picture::None) {
        const PictureFormat named = pictureFormatOfName(native);
        if (named.isPicture() && !named.readable)
            throw PlatformError(pictureFileError(path, unreadableFormatReason(named.name)));
        throw PlatformError(QStringLiteral("不支持的图片格式：“%1”").arg(shownPath(native)));
    }
    if (!isRegularFile(native))
        throw PlatformError(noPictureFileError(native));
    return native;
}

// The format of a file whose name gives a format that only an installed Qt reader takes (WebP,
// TIFF, SVG, ...); empty for the system's own five kinds and for any other name.
QByteArray otherFormatNamed(const QString& path)
{
    if (Picture::kindOfFile(path) != Picture::None)
        return {};
    const PictureFormat named = pictureFormatOfName(nativePath(path));
    return named.readable ? named.name : QByteArray();
}

// A picture of such a file, by the format its name gives as for the five kinds (".jfif" is a
// JPEG). Held as a PNG is, a picture of Qt's readers (never a bitmap, whose transparent colour
// it lacks).
Picture otherPicture(const QString& path, const QByteArray& format, const std::function<QSize(QSize)>& drawnSizeOf)
{
    if (format == "jpeg")
        return Picture::load(path, Picture::Jpeg);
    if (format == "bmp")
        return Picture::load(path, Picture::Bitmap);
    // Only a drawing is read at the size shown: a picture holds its whole pixels.
    const ReadPicture read = readPictureOfFormat(path, format, isDrawingFormat(format) ? drawnSizeOf : nullptr);
    return Picture(read.frames.value(0), Picture::Png);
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
    const PixelSize fitted = bestFitSize({int(pw), int(ph)}, {int(cw), int(ch)});
    return QSize(fitted.width, fitted.height);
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
    const QByteArray format = pictureFormatOfContent(path).name;
    if (format == "jpeg")
        return Jpeg;
    if (format == "png")
        return Png;
    if (format == "gif")
        return Gif;
    if (format == "bmp")
        return Bitmap;
    if (format == "ico")
        return Icon;
    return None;
}

Picture Picture::load(const QString& path)
{
    if (const QByteArray other = otherFormatNamed(path); !other.isEmpty())
        return otherPicture(path, other, {});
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

    const ReadPicture read = readPictureOfFormat(native, qtFormatOf(kind));
    picture.frames_ = read.frames;
    picture.delays_ = read.delays;
    return picture;
}

Picture Picture::loadToShow(const QString& path, const PictureLayout& layout)
{
    const Kind kind = kindOfFile(path);
    // A drawing is drawn at the size the control shows it.
    if (const QByteArray other = otherFormatNamed(path); !other.isEmpty())
        return otherPicture(path, other, [&layout](QSize natural) { return layout.drawnSize(natural); });
    if (kind != Jpeg)
        return load(path);
    const QString native = existingPictureFile(path, kind);
    const FileStamp before = stampOf(native);
    const QByteArray data = readFileBytes(path);
    // A header that cannot be read fails in the decode, with the message a whole decode gives.
    const QSize natural = jpegImageSize(data);
    const QSize drawn = layout.drawnSize(natural);
    const int reduction = natural.isValid() && drawn != natural ? jpegScaleToCover(natural, drawn) : 1;
    QImage decoded = reduction > 1 ? decodeJpegThumbnailToCover(data, drawn) : QImage();
    if (decoded.isNull())
        decoded = decodeJpegFileBytes(path, data, reduction);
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
