#include "platform/jpeg_codec.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/large_image.h"
#include "platform/picture_file_error.h"
#include "platform/picture_orientation.h"
#include "platform/pixels/exif_orientation.h"
#include "platform/pixels/fit_scaling.h"

#include <algorithm>
#include <csetjmp>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// QImage::Format_RGB32 holds 0xffRRGGBB words; these are the byte orders of such a word in
// memory, so libjpeg writes and reads the image's own pixels without a conversion pass. The
// alpha variant on output makes libjpeg fill the fourth byte with 0xff, as RGB32 requires.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Out = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE kRgb32In = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kRgb32Out = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kRgb32In = JCS_EXT_XRGB;
#endif

// libjpeg reports errors through a callback that must not return; it jumps back to the call that
// started the failing libjpeg function. Warnings and traces are never printed.
struct ErrorManager {
    jpeg_error_mgr pub;  // first, so that libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    // Decode what a file cut short holds instead of refusing it.
    bool keepTruncated = false;
    bool truncated = false;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // A truncated file decodes with a grey bottom and only a warning; unless its caller takes
    // such a picture, it is refused instead, at once, without decoding the rest.
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF) {
        errors->truncated = true;
        if (!errors->keepTruncated)
            std::longjmp(errors->jump, 1);
    }
}

void onOutput(j_common_ptr) {}

void installErrorManager(jpeg_common_struct* info, ErrorManager& errors)
{
    info->err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.emit_message = onMessage;
    errors.pub.output_message = onOutput;
}

// Runs libjpeg calls; false when libjpeg failed in them. The calls must create no object with
// a destructor: the failure leaves them through longjmp.
template <class Calls>
bool runJpeg(ErrorManager& errors, Calls&& calls)
{
    if (setjmp(errors.jump) != 0)
        return false;
    calls();
    return true;
}

QString failureText(j_common_ptr info, const ErrorManager& errors)
{
    if (errors.truncated)
        return QStringLiteral("JPEG 图片不完整");
    switch (info->err->msg_code) {
    case JERR_OUT_OF_MEMORY:
        return QStringLiteral("内存不足，无法处理 JPEG 图片");
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_J_COLORSPACE:
    case JERR_BAD_PRECISION:
        return QStringLiteral("不支持此 JPEG 图片的格式");
    default:
        break;
    }
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    return QStringLiteral("JPEG 图片已损坏（%1）").arg(QString::fromLatin1(text));
}

bool isReduction(int denominator)
{
    return denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8;
}

bool startsLikeJpeg(const QByteArray& data)
{
    return data.size() >= 2 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8;
}

// One decompression of one buffer, from its header on; destroyed on every way out.
class JpegReader {
public:
    explicit JpegReader(bool keepTruncated = false) { errors_.keepTruncated = keepTruncated; }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    bool readHeader(const QByteArray& data)
    {
        dataSize_ = data.size();
        orientation_ = jpegExifOrientation(data).value;
        installErrorManager(reinterpret_cast<j_common_ptr>(&info_), errors_);
        return runJpeg(errors_, [&] {
            jpeg_create_decompress(&info_);
            jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<unsigned long>(data.size()));
            jpeg_read_header(&info_, TRUE);
        });
    }

    // The size of the picture as stored; its EXIF orientation says how it stands upright.
    QSize fullSize() const { return QSize(int(info_.image_width), int(info_.image_height)); }
    int orientation() const { return orientation_; }
    // The file ended before the picture did (only a reader that keeps such pictures gets past it).
    bool truncated() const { return errors_.truncated; }

    // Decodes at eighths/8 of the full size.
    QImage decode(int eighths)
    {
        start(eighths);
        QImage image = readRows(int(info_.output_height));
        if (cmyk())
            cmykToRgb(image, info_.saw_Adobe_marker);
        return image;
    }

    // Decodes the whole picture a few rows at a time, each put where `orientation` puts it.
    QImage decodeTurned(int orientation)
    {
        start(8);
        const PixelSize stored{int(info_.output_width), int(info_.output_height)};
        const PixelSize turned = uprightPixelSize(stored, orientation);
        QImage image = newLargeImage(QSize(turned.width, turned.height), QImage::Format_RGB32);
        if (image.isNull())
            throw PlatformError(QStringLiteral("内存不足，无法处理 JPEG 图片"));
        const PixelRows to{image.bits(), turned, size_t(image.bytesPerLine())};
        constexpr int kRowsAtOnce = 16;
        for (int y = 0; y < stored.height; y += kRowsAtOnce) {
            QImage rows = readRows(std::min(kRowsAtOnce, stored.height - y));
            if (cmyk())
                cmykToRgb(rows, info_.saw_Adobe_marker);
            uprightRows(PixelRows{rows.bits(), {rows.width(), rows.height()}, size_t(rows.bytesPerLine())}, y, stored,
                        orientation, to);
        }
        return image;
    }

    // Decodes the rows and columns of an area of the full-size picture only; area becomes what
    // was decoded. libjpeg starts a cut at its block boundary, and smooths the colour of a 4:2:0
    // picture at the cut's edges as at the picture's own: the column beside each edge is decoded
    // too and left out, so that every pixel is the one of the whole picture.
    QImage decodeArea(QRect& area)
    {
        const QRect whole(QPoint(0, 0), fullSize());
        area &= whole;
        if (area.isEmpty())
            throw PlatformError(QStringLiteral("JPEG 图片中没有要解码的部分"));
        start(8);
        const QRect wider = area.adjusted(-1, 0, 1, 0) & whole;
        auto left = JDIMENSION(wider.left());
        auto width = JDIMENSION(wider.width());
        const bool cropped = runJpeg(errors_, [&] {
            jpeg_crop_scanline(&info_, &left, &width);
            jpeg_skip_scanlines(&info_, JDIMENSION(area.top()));
        });
        if (!cropped)
            fail();
        const QRect decoded(int(left), area.top(), int(width), area.height());
        QImage image = readRows(area.height());
        if (cmyk())
            cmykToRgb(image, info_.saw_Adobe_marker);
        area = decoded.adjusted(decoded.left() > 0 ? 1 : 0, 0, decoded.right() < whole.right() ? -1 : 0, 0);
        return area == decoded ? image : sharedPart(image, area.translated(-decoded.topLeft()));
    }

    [[noreturn]] void fail() { throw PlatformError(failureText(reinterpret_cast<j_common_ptr>(&info_), errors_)); }

private:
    // Each 8 x 8 block of each component of the picture takes at least one bit of the file (its
    // first coefficient, in a code of at least one bit): a file shorter than that for the
    // component of the fewest blocks cannot hold the picture its header claims, and is refused
    // before the decoder or the picture takes any memory for it.
    void refuseClaimBeyondBytes() const
    {
        qint64 fewestBlocks = -1;
        for (int i = 0; i < info_.num_components; ++i) {
            const jpeg_component_info& component = info_.comp_info[i];
            const qint64 blocks = qint64(component.width_in_blocks) * component.height_in_blocks;
            if (fewestBlocks < 0 || blocks < fewestBlocks)
                fewestBlocks = blocks;
        }
        if (fewestBlocks > qint64(dataSize_) * 8) {
            throw PlatformError(
                claimBeyondBytesReason(QStringLiteral("JPEG"), info_.image_width, info_.image_height, dataSize_));
        }
    }

    bool cmyk() const { return info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK; }

    void start(int eighths)
    {
        // A corrupt header may claim up to 65500 x 65500 pixels.
        if (beyondPixelBound(info_.image_width, info_.image_height))
            throw PlatformError(tooLargePictureReason(QStringLiteral("JPEG"), info_.image_width, info_.image_height));
        refuseClaimBeyondBytes();
        info_.out_color_space = cmyk() ? JCS_CMYK : kRgb32Out;
        info_.scale_num = unsigned(eighths);
        info_.scale_denom = 8;
        if (!runJpeg(errors_, [&] { jpeg_start_decompress(&info_); }))
            fail();
    }

    // Reads the next rows of the output into a new image as wide as the output.
    QImage readRows(int count)
    {
        QImage image = newLargeImage(QSize(int(info_.output_width), count), QImage::Format_RGB32);
        if (image.isNull())
            throw PlatformError(QStringLiteral("内存不足，无法处理 JPEG 图片"));
        std::vector<JSAMPROW> rows(count);
        for (int y = 0; y < count; ++y)
            rows[y] = image.scanLine(y);
        const JDIMENSION first = info_.output_scanline;
        const bool read = runJpeg(errors_, [&] {
            while (info_.output_scanline - first < JDIMENSION(count))
                jpeg_read_scanlines(&info_, rows.data() + (info_.output_scanline - first),
                                    JDIMENSION(count) - (info_.output_scanline - first));
        });
        if (!read)
            fail();
        return image;
    }

    // Adobe's programs write CMYK inverted (255 is no ink) and mark the file with their APP14
    // marker; other writers store ink amounts.
    static void cmykToRgb(QImage& image, bool adobeInverted)
    {
        for (int y = 0; y < image.height(); ++y) {
            uchar* bytes = image.scanLine(y);
            auto* pixels = reinterpret_cast<QRgb*>(bytes);
            for (int x = 0; x < image.width(); ++x) {
                int c = bytes[4 * x], m = bytes[4 * x + 1], ye = bytes[4 * x + 2], k = bytes[4 * x + 3];
                if (!adobeInverted) {
                    c = 255 - c;
                    m = 255 - m;
                    ye = 255 - ye;
                    k = 255 - k;
                }
                pixels[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
            }
        }
    }

    jpeg_decompress_struct info_ = {};
    ErrorManager errors_;
    qsizetype dataSize_ = 0;
    int orientation_ = 1;
};

// libjpeg's own memory destination frees its buffer behind the caller's pointer when it grows and
// leaks it on a failure, so compressed bytes go straight into a QByteArray instead.
struct ByteArrayDestination {
    jpeg_destination_mgr pub;  // first, as libjpeg hands back a pointer to it
    QByteArray* out = nullptr;
    std::vector<JOCTET> chunk = std::vector<JOCTET>(64 * 1024);

    static ByteArrayDestination* of(j_compress_ptr info) { return reinterpret_cast<ByteArrayDestination*>(info->dest); }

    static void start(j_compress_ptr info)
    {
        ByteArrayDestination* self = of(info);
        self->pub.next_output_byte = self->chunk.data();
        self->pub.free_in_buffer = self->chunk.size();
    }

    static void keep(j_compress_ptr info, size_t count)
    {
        ByteArrayDestination* self = of(info);
        bool stored = true;
        try {
            self->out->append(reinterpret_cast<const char*>(self->chunk.data()), qsizetype(count));
        } catch (...) {
            stored = false;  // no exception may cross libjpeg's frames
        }
        if (!stored)
            ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    }

    static boolean flush(j_compress_ptr info)
    {
        keep(info, of(info)->chunk.size());
        start(info);
        return TRUE;
    }

    static void finish(j_compress_ptr info)
    {
        ByteArrayDestination* self = of(info);
        keep(info, self->chunk.size() - self->pub.free_in_buffer);
    }
};

// One compression of one image.
class JpegWriter {
public:
    JpegWriter() = default;
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter() { jpeg_destroy_compress(&info_); }

    QByteArray encode(const QImage& rgb32, int quality)
    {
        QByteArray out;
        destination_.out = &out;
        destination_.pub.init_destination = ByteArrayDestination::start;
        destination_.pub.empty_output_buffer = ByteArrayDestination::flush;
        destination_.pub.term_destination = ByteArrayDestination::finish;
        installErrorManager(reinterpret_cast<j_common_ptr>(&info_), errors_);
        std::vector<JSAMPROW> rows(rgb32.height());
        for (int y = 0; y < rgb32.height(); ++y)
            rows[y] = const_cast<uchar*>(rgb32.constScanLine(y));
        const bool written = runJpeg(errors_, [&] {
            jpeg_create_compress(&info_);
            info_.dest = &destination_.pub;
            info_.image_width = JDIMENSION(rgb32.width());
            info_.image_height = JDIMENSION(rgb32.height());
            info_.input_components = 4;
            info_.in_color_space = kRgb32In;
            jpeg_set_defaults(&info_);
            jpeg_set_quality(&info_, quality, TRUE);
            jpeg_start_compress(&info_, TRUE);
            while (info_.next_scanline < info_.image_height) {
                jpeg_write_scanlines(&info_, rows.data() + info_.next_scanline,
                                     info_.image_height - info_.next_scanline);
            }
            jpeg_finish_compress(&info_);
        });
        if (!written) {
            char text[JMSG_LENGTH_MAX] = {};
            info_.err->format_message(reinterpret_cast<j_common_ptr>(&info_), text);
            throw PlatformError(QStringLiteral("无法编码 JPEG 图片（%1）").arg(QString::fromLatin1(text)));
        }
        return out;
    }

private:
    jpeg_compress_struct info_ = {};
    ErrorManager errors_;
    ByteArrayDestination destination_ = {};
};

// Reads a file and decodes it at the reduction that chooseDenominator picks from its full size;
// failures name the file.
template <class ChooseDenominator>
QImage decodeFile(const QString& path, ChooseDenominator&& chooseDenominator)
{
    const QByteArray data = readFileBytes(path);
    return decodeJpegFileBytes(path, data, chooseDenominator(data));
}

}  // namespace

QSize jpegImageSize(const QByteArray& data)
{
    if (!startsLikeJpeg(data))
        return QSize();
    JpegReader reader;
    return reader.readHeader(data) ? uprightSize(reader.fullSize(), reader.orientation()) : QSize();
}

QImage decodeJpeg(const QByteArray& data, int scaleDenominator, bool* truncated)
{
    if (!isReduction(scaleDenominator))
        throw PlatformError(QStringLiteral("JPEG 缩小比例无效：1/%1").arg(scaleDenominator));
    return decodeJpegEighths(data, 8 / scaleDenominator, truncated);
}

QImage decodeJpegEighths(const QByteArray& data, int eighths, bool* truncated)
{
    if (eighths < 1 || eighths > 8)
        throw PlatformError(QStringLiteral("JPEG 缩小比例无效：%1/8").arg(eighths));
    if (data.isEmpty())
        throw PlatformError(QStringLiteral("JPEG 图片数据为空"));
    if (!startsLikeJpeg(data))
        throw PlatformError(QStringLiteral("不是 JPEG 图片"));
    JpegReader reader(truncated != nullptr);
    if (!reader.readHeader(data))
        reader.fail();
    QImage image = uprightImage(reader.decode(eighths), reader.orientation());
    if (truncated)
        *truncated = reader.truncated();
    return image;
}

QImage decodeJpegTurned(const QByteArray& data, int quarterTurns)
{
    if (!startsLikeJpeg(data))
        throw PlatformError(QStringLiteral("不是 JPEG 图片"));
    JpegReader reader;
    if (!reader.readHeader(data))
        reader.fail();
    return reader.decodeTurned(turnedOrientation(reader.orientation(), quarterTurns));
}

QImage decodeJpegThumbnailToCover(const QByteArray& data, QSize target)
{
    if (target.isEmpty())
        return {};
    const QByteArray thumbnailBytes = jpegExifThumbnail(data);
    if (thumbnailBytes.isEmpty())
        return {};
    try {
        JpegReader picture;
        JpegReader thumbnail;
        if (!picture.readHeader(data) || !thumbnail.readHeader(thumbnailBytes))
            return {};
        // A camera letterboxes the thumbnail of a picture of another shape, and an editor that
        // cropped the picture may have left the old thumbnail: only one of the picture's own
        // shape shows it.
        const QSize stored = picture.fullSize();
        const QSize small = thumbnail.fullSize();
        const qint64 across = qint64(small.width()) * stored.height();
        const qint64 down = qint64(small.height()) * stored.width();
        if (small.isEmpty() || 50 * qAbs(across - down) > down)
            return {};
        const QSize upright = uprightSize(small, picture.orientation());
        if (upright.width() < target.width() || upright.height() < target.height())
            return {};
        return uprightImage(thumbnail.decode(8), picture.orientation());
    } catch (const PlatformError&) {
        return {};  // the picture itself is decoded instead, and says what is wrong
    }
}

QImage decodeJpegFileBytes(const QString& path, const QByteArray& data, int scaleDenominator)
{
    try {
        return decodeJpeg(data, scaleDenominator);
    } catch (const PlatformError& error) {
        throw PlatformError(pictureFileError(path, error.message()));
    }
}

JpegArea decodeJpegArea(const QByteArray& data, const QRect& wanted, bool* truncated)
{
    if (!startsLikeJpeg(data))
        throw PlatformError(QStringLiteral("不是 JPEG 图片"));
    JpegReader reader(truncated != nullptr);
    if (!reader.readHeader(data))
        reader.fail();
    // The part is wanted of the upright picture; the decoder cuts the stored one.
    const QSize stored = reader.fullSize();
    const int orientation = reader.orientation();
    QRect area = storedRect(wanted, stored, orientation);
    JpegArea part;
    part.image = uprightImage(reader.decodeArea(area), orientation);
    part.area = uprightRect(area, stored, orientation);
    if (truncated)
        *truncated = reader.truncated();
    return part;
}

QImage decodeJpegFile(const QString& path, int scaleDenominator)
{
    return decodeFile(path, [scaleDenominator](const QByteArray&) { return scaleDenominator; });
}

QImage decodeJpegFileToCover(const QString& path, QSize target)
{
    return decodeFile(path, [target](const QByteArray& data) {
        return target.isEmpty() ? 1 : jpegScaleToCover(jpegImageSize(data), target);
    });
}

int jpegScaleToCover(QSize fullSize, QSize target)
{
    if (fullSize.isEmpty())
        return 1;
    for (int denominator : {8, 4, 2}) {
        // libjpeg rounds reduced sizes up.
        const int width = (fullSize.width() + denominator - 1) / denominator;
        const int height = (fullSize.height() + denominator - 1) / denominator;
        if (width >= target.width() && height >= target.height())
            return denominator;
    }
    return 1;
}

int jpegEighthsToCover(QSize fullSize, QSize target)
{
    return jpegEighthsToCover(PixelSize{fullSize.width(), fullSize.height()},
                              PixelSize{target.width(), target.height()});
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw PlatformError(QStringLiteral("没有可保存为 JPEG 的图片"));
    JpegWriter writer;
    return writer.encode(image.convertToFormat(QImage::Format_RGB32), qBound(1, quality, 100));
}
