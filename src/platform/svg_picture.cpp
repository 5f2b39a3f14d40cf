#include "platform/svg_picture.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/picture_file_error.h"
#include "platform/picture_format.h"
#include "platform/svg_drawing.h"
#include "platform/svg_head.h"
#include "platform/svg_references.h"

#include <cmath>

namespace {

// A drawing has no pixels of its own: the longest side it is ever drawn at, whatever size it
// claims, so that a claim of a billion pixels a side asks no memory beyond a large screen's.
constexpr int kLongestDrawnSide = 8192;

// A size in whole pixels within the bound, of the same shape; a fractional pixel is drawn whole,
// as librsvg's own tools draw it. A drawing that gives no size at all is drawn square.
QSize boundedDrawingSize(QSizeF size)
{
    const double width = size.width();
    const double height = size.height();
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)))
        return QSize(kLongestDrawnSide / 8, kLongestDrawnSide / 8);
    const double scale = qMin(1.0, kLongestDrawnSide / qMax(width, height));
    const auto side = [scale](double length) {
        return qBound(1, int(std::ceil(length * scale - 1e-3)), kLongestDrawnSide);
    };
    return QSize(side(width), side(height));
}

[[noreturn]] void throwReason(const QString& path, const QString& reason)
{
    throw PlatformError(pictureFileError(path, reason));
}

}  // namespace

ReadPicture readDrawing(const QString& path, const QByteArray& format, const QByteArray& bytes,
                        const std::function<QSize(QSize natural)>& drawnSizeOf)
{
    const SvgDocument document = svgWithPicturesTakenIn(bytes, nativePath(path));
    const SvgDrawing drawing(document.text, document.holdsPictures);
    const QString damaged = QStringLiteral("%1 图片已损坏").arg(QString::fromLatin1(format.toUpper()));
    if (drawing.state() == SvgDrawing::State::NoLibrary)
        throwReason(path, unreadableFormatReason(format));
    if (drawing.state() != SvgDrawing::State::Read)
        throwReason(path, damaged);
    ReadPicture read;
    read.naturalSize = boundedDrawingSize(drawing.size());
    const QSize drawn = drawnSizeOf ? drawnSizeOf(read.naturalSize) : QSize();
    const QImage frame = drawing.draw(drawn.isEmpty() ? read.naturalSize : boundedDrawingSize(drawn));
    if (frame.isNull())
        throwReason(path, damaged);
    read.frames.append(frame);
    read.delays.append(100);
    return read;
}

bool isDrawingBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\x1F\x8B"))
        return svgHeadOf(unpackedSvgz(bytes, kDrawingFilesBound)) == SvgHead::Svg;
    return svgHeadOf(bytes) == SvgHead::Svg;
}

QImage drawingOfBytes(const QByteArray& bytes, const QString& nativeFile)
{
    const SvgDocument document = nativeFile.isEmpty() ? SvgDocument{bytes} : svgWithPicturesTakenIn(bytes, nativeFile);
    const SvgDrawing drawing(document.text, document.holdsPictures);
    return drawing.draw(boundedDrawingSize(drawing.size()));
}
