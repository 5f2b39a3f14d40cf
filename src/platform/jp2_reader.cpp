/*
 * Decodes a JPEG 2000 file or bare codestream held in memory into a 32-bit QImage with OpenJPEG.
 * decodeJp2 checks the opening bytes and feeds OpenJPEG from a Source through readFrom, skipBy and
 * seekTo. It reads the header, refuses sizes that beyondPixelBound reports, and lets
 * reductionToCover pick how many halvings still cover the size shownSizeOf asks for. After
 * decoding, pixelsOf turns the components into RGB32 or ARGB32 pixels through eightBits.
 */
#include "platform/jp2_reader.h"

#include "platform/core/platform_error.h"
#include "platform/large_image.h"
#include "platform/picture_file_error.h"

#include <QThread>

#include <cstring>
#include <memory>

#include <openjpeg.h>

namespace {

const QString kKind = QStringLiteral("JPEG 2000");

[[noreturn]] void damaged()
{
    throw PlatformError(QStringLiteral("%1 图片已损坏").arg(kKind));
}

// The file's bytes as OpenJPEG reads them.
struct Source {
    // Held by reference: a Source must not outlive the bytes it reads.
    const QByteArray& bytes;
    OPJ_OFF_T at = 0;

    OPJ_OFF_T left() const { return OPJ_OFF_T(bytes.size()) - at; }
};

OPJ_SIZE_T readFrom(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* source = static_cast<Source*>(user);
    const OPJ_SIZE_T taken = qMin<OPJ_SIZE_T>(count, OPJ_SIZE_T(qMax<OPJ_OFF_T>(source->left(), 0)));
    // At the end nothing is copied and (OPJ_SIZE_T)-1 is returned, which OpenJPEG's stream takes
    // as the end of data.
    if (taken == 0)
        return OPJ_SIZE_T(-1);
    std::memcpy(buffer, source->bytes.constData() + source->at, taken);
    source->at += OPJ_OFF_T(taken);
    return taken;
}

OPJ_OFF_T skipBy(OPJ_OFF_T count, void* user)
{
    auto* source = static_cast<Source*>(user);
    // Clamped so the position stays within the bytes. At 100 of 150 bytes, skipping 80 moves by 50
    // and skipping -200 moves by -100; the distance moved is returned.
    const OPJ_OFF_T skipped = qBound<OPJ_OFF_T>(-source->at, count, qMax<OPJ_OFF_T>(source->left(), 0));
    source->at += skipped;
    return skipped;
}

OPJ_BOOL seekTo(OPJ_OFF_T at, void* user)
{
    auto* source = static_cast<Source*>(user);
    if (at < 0 || at > OPJ_OFF_T(source->bytes.size()))
        return OPJ_FALSE;
    source->at = at;
    return OPJ_TRUE;
}

void quiet(const char*, void*) {}

// OpenJPEG's streams and codecs are both untyped pointers.
struct StreamRelease {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct CodecRelease {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct ImageRelease {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};

// A side of the picture's area, from its first to its last grid point, after halvings: the grid
// is halved from its origin, so an area that begins off it loses more than its own halving.
qint64 reducedSide(OPJ_UINT32 first, OPJ_UINT32 end, OPJ_UINT32 halvings)
{
    const qint64 step = qint64(1) << halvings;
    // Both ends are rounded up after division. With first 3, end 6 and one halving, (6+1)/2 -
    // (3+1)/2 gives 1, not the 2 that a side of 3 rounds up to.
    return (qint64(end) + step - 1) / step - (qint64(first) + step - 1) / step;
}

// The most halvings of both sides that still cover the shown size, within the resolutions the
// picture has.
OPJ_UINT32 reductionToCover(opj_codec_t* codec, const opj_image_t& header, QSize shown)
{
    if (shown.isEmpty())
        return 0;
    opj_codestream_info_v2_t* info = opj_get_cstr_info(codec);
    if (!info)
        return 0;
    // The count of resolutions comes from the first component of the default tile. It is 1 when no
    // component info is given, which allows no halving.
    const OPJ_UINT32 resolutions = info->m_default_tile_info.tccp_info
                                       ? info->m_default_tile_info.tccp_info[0].numresolutions
                                       : 1;
    opj_destroy_cstr_info(&info);
    OPJ_UINT32 reduction = 0;
    // Each further halving is kept only while both reduced sides still reach the shown size, and
    // never 31 or more. For 4000 x 3000 at the origin, shown 900 x 700, with 6 resolutions: 2000 x
    // 1500 and 1000 x 750 cover, 500 x 375 does not, so the result is 2.
    while (reduction + 1 < resolutions && reduction + 1 < 31) {
        if (reducedSide(header.x0, header.x1, reduction + 1) < shown.width()
            || reducedSide(header.y0, header.y1, reduction + 1) < shown.height())
            break;
        ++reduction;
    }
    return reduction;
}

// A component's sample as 8 bits.
int eightBits(const opj_image_comp_t& component, OPJ_INT32 value)
{
    // Signed samples are first moved up by half their range, so -128 of 8 bits becomes 0. A 12-bit
    // 4095 then shifts to 255 and a 4-bit 15 scales to 255; anything still out of range is
    // clamped.
    if (component.sgnd)
        value += 1 << (component.prec - 1);
    if (component.prec > 8)
        value >>= component.prec - 8;
    else if (component.prec < 8)
        value = value * 255 / ((1 << component.prec) - 1);
    return qBound(0, int(value), 255);
}

// The picture's components as 32-bit pixels: grey, or red, green and blue (from luma and chroma
// where the file codes them so), with alpha where a component is one. Components of a coarser
// grid than the first are spread over its pixels.
QImage pixelsOf(const opj_image_t& image)
{
    const opj_image_comp_t* comps = image.comps;
    const int width = int(comps[0].w);
    const int height = int(comps[0].h);
    int alphaAt = -1;
    for (OPJ_UINT32 c = 0; c < image.numcomps; ++c) {
        // Every component needs data, a non-empty grid and a precision of 1 to 31 bits, the range
        // eightBits can shift by.
        if (!comps[c].data || comps[c].w == 0 || comps[c].h == 0 || comps[c].prec == 0 || comps[c].prec > 31)
            damaged();
        if (comps[c].alpha && alphaAt < 0)
            alphaAt = int(c);
    }
    // With no component marked as alpha, a two- or four-component picture takes its last component
    // as alpha.
    if (alphaAt < 0 && (image.numcomps == 2 || image.numcomps == 4))
        alphaAt = int(image.numcomps) - 1;
    const bool colour = image.numcomps >= 3 && alphaAt != 1 && alphaAt != 2;
    // Chroma is assumed when the file says sYCC, or when it does not say sRGB and the second
    // component is sampled more coarsely across than the first.
    const bool luma = colour
                      && (image.color_space == OPJ_CLRSPC_SYCC
                          || (image.color_space != OPJ_CLRSPC_SRGB && comps[1].dx > comps[0].dx));
    QImage pixels = newLargeImage(QSize(width, height), alphaAt >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        throw PlatformError(QStringLiteral("内存不足，无法处理 %1 图片").arg(kKind));
    const auto sample = [&](int c, int x, int y) {
        const opj_image_comp_t& component = comps[c];
        // Takes the nearest sample of a coarser component. For x 37 of a 100-pixel picture, a
        // component 50 wide gives sample 18, capped at its last sample.
        const qint64 cx = qMin<qint64>(qint64(x) * component.w / width, component.w - 1);
        const qint64 cy = qMin<qint64>(qint64(y) * component.h / height, component.h - 1);
        return eightBits(component, component.data[cy * component.w + cx]);
    };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = sample(0, x, y);
            int g = r;
            int b = r;
            if (colour) {
                g = sample(1, x, y);
                b = sample(2, x, y);
                if (luma) {
                    // Full-range YCbCr to RGB, with Cb and Cr centred on 128 and each result
                    // clamped to 0..255.
                    const double lum = r;
                    const double cb = g - 128.0;
                    const double cr = b - 128.0;
                    r = qBound(0, qRound(lum + 1.402 * cr), 255);
                    g = qBound(0, qRound(lum - 0.344136 * cb - 0.714136 * cr), 255);
                    b = qBound(0, qRound(lum + 1.772 * cb), 255);
                }
            }
            line[x] = qRgba(r, g, b, alphaAt >= 0 ? sample(alphaAt, x, y) : 255);
        }
    }
    return pixels;
}

}  // namespace

LibraryPicture decodeJp2(const QByteArray& bytes, const ShownSizeOf& shownSizeOf)
{
    const bool boxed = bytes.startsWith(QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12));
    if (!boxed && !bytes.startsWith("\xFF\x4F\xFF\x51"))
        throw PlatformError(QStringLiteral("文件内容不是 %1 图片").arg(kKind));
    // Declared before the stream so that it outlives the stream, which gets its address and no
    // function to free it.
    Source source{bytes};
    const std::unique_ptr<opj_stream_t, StreamRelease> stream(opj_stream_default_create(OPJ_TRUE));
    const std::unique_ptr<opj_codec_t, CodecRelease> codec(
        opj_create_decompress(boxed ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    if (!stream || !codec)
        damaged();
    opj_stream_set_read_function(stream.get(), readFrom);
    opj_stream_set_skip_function(stream.get(), skipBy);
    opj_stream_set_seek_function(stream.get(), seekTo);
    opj_stream_set_user_data(stream.get(), &source, nullptr);
    opj_stream_set_user_data_length(stream.get(), OPJ_UINT64(bytes.size()));
    // Info, warning and error messages are all dropped, so failures are seen only through the
    // return values.
    opj_set_info_handler(codec.get(), quiet, nullptr);
    opj_set_warning_handler(codec.get(), quiet, nullptr);
    opj_set_error_handler(codec.get(), quiet, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        damaged();
    opj_codec_set_threads(codec.get(), QThread::idealThreadCount());

    opj_image_t* header = nullptr;
    const bool read = opj_read_header(stream.get(), codec.get(), &header);
    // Owned before the check, so a header that was read only partway is still destroyed.
    const std::unique_ptr<opj_image_t, ImageRelease> image(header);
    if (!read || !header || header->numcomps == 0 || header->x1 <= header->x0 || header->y1 <= header->y0)
        damaged();
    const qint64 width = qint64(header->x1) - header->x0;
    const qint64 height = qint64(header->y1) - header->y0;
    if (beyondPixelBound(width, height))
        throw PlatformError(tooLargePictureReason(kKind, width, height));
    const QSize natural(static_cast<int>(width), static_cast<int>(height));
    const QSize shown = shownSizeOf ? shownSizeOf(natural) : QSize();
    const OPJ_UINT32 reduction = reductionToCover(codec.get(), *header, shown);
    // The reduction must be set after the header is read and before decoding. opj_decode fills
    // header in place, and pixelsOf reads it at the reduced size while the natural size is
    // returned as the picture's.
    if ((reduction > 0 && !opj_set_decoded_resolution_factor(codec.get(), reduction))
        || !opj_decode(codec.get(), stream.get(), header) || !opj_end_decompress(codec.get(), stream.get()))
        damaged();
    return {pixelsOf(*header), natural};
}
