#include "launcher/png_frame.h"

#include <algorithm>
#include <cstring>

#include <png.h>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const uint8_t* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// Whether the chunks hold one of `type`, up to `last` when given (which ends the walk), else to
// the end; true too when a chunk's length runs beyond the bytes, as the head cannot be read then.
bool holdsChunk(const uint8_t* bytes, size_t size, const char* type, const char* last)
{
    size_t at = sizeof kSignature;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        if (std::memcmp(chunk + 4, type, 4) == 0)
            return true;
        if ((last && std::memcmp(chunk + 4, last, 4) == 0) || std::memcmp(chunk + 4, "IEND", 4) == 0)
            return false;
        at += size_t(bigEndian32(chunk)) + 12;
    }
    return last != nullptr;
}

struct Source {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

void readBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at)
        png_error(png, "cut short");
    std::memcpy(out, source->bytes + source->at, count);
    source->at += count;
}

void quiet(png_structp, png_const_charp) {}

// A decode of the bytes whose steps may fail; libpng's failure comes back to run.
class PngFrame {
public:
    PngFrame(const uint8_t* bytes, size_t size) : source_{bytes, size, 0}
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_)
            return;
        png_set_read_fn(png_, &source_, readBytes);
        ok_ = size > sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0
              && run([&] { png_read_info(png_, info_); });
        if (!ok_)
            return;
        const int type = png_get_color_type(png_, info_);
        ok_ = png_get_bit_depth(png_, info_) <= 8
              && (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_PALETTE || type == PNG_COLOR_TYPE_RGB)
              && !png_get_valid(png_, info_, PNG_INFO_tRNS);
    }
    ~PngFrame() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngFrame(const PngFrame&) = delete;
    PngFrame& operator=(const PngFrame&) = delete;

    bool ok() const { return ok_; }
    PixelSize size() const { return {int(png_get_image_width(png_, info_)), int(png_get_image_height(png_, info_))}; }

    bool interlaced() const { return png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE; }

    // Asks for the rows as blue, green, red and a fourth byte of 255; the number of passes over the
    // rows, 0 when the picture is not such a PNG.
    int start()
    {
        int passes = 0;
        if (ok_ && !run([&] {
                png_set_expand(png_);
                png_set_gray_to_rgb(png_);
                png_set_bgr(png_);
                png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
                passes = png_set_interlace_handling(png_);
                png_read_update_info(png_, info_);
            }))
            return 0;
        return passes;
    }

    // The next row of a pass into `row`.
    bool readRow(uint8_t* row)
    {
        return run([&] { png_read_row(png_, row, nullptr); });
    }

private:
    template <typename Steps>
    bool run(Steps steps)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        steps();
        return true;
    }

    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool ok_ = false;
};

}  // namespace

PixelSize pngFrameHead(const uint8_t* bytes, size_t size)
{
    if (holdsChunk(bytes, size, "eXIf", "IDAT"))
        return {};
    const PngFrame png(bytes, size);
    return png.ok() ? png.size() : PixelSize{};
}

FramePixels decodePngFrame(const uint8_t* bytes, size_t size)
{
    // The viewer turns a PNG upright as its EXIF block says, which may come after the pixels.
    if (holdsChunk(bytes, size, "eXIf", nullptr))
        return {};
    PngFrame png(bytes, size);
    FramePixels pixels = FramePixels::ofSize(png.size());
    const int passes = png.start();
    if (pixels.empty() || passes == 0)
        return {};
    const PixelRows rows = pixels.rows();
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < rows.size.height; ++row) {
            if (!png.readRow(rows.bytes + size_t(row) * rows.stride))
                return {};
        }
    }
    return pixels;
}

FramePixels decodePngFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height)
{
    if (holdsChunk(bytes, size, "eXIf", nullptr))
        return {};
    PngFrame png(bytes, size);
    // Each row of an interlaced picture takes from every pass.
    if (png.interlaced())
        return framePart(decodePngFrame(bytes, size), x, y, width, height);
    FramePixels part = FramePixels::ofSize({width, height});
    FramePixels row = FramePixels::ofSize({png.size().width, 1});
    if (part.empty() || row.empty() || png.start() != 1)
        return {};
    for (int at = 0; at < y + height; ++at) {
        if (!png.readRow(row.bytes.data()))
            return {};
        if (at >= y)
            std::memcpy(part.bytes.data() + size_t(at - y) * size_t(width) * 4, row.bytes.data() + size_t(x) * 4,
                        size_t(width) * 4);
    }
    return part;
}

FramePixels decodePngFrameFitted(const uint8_t* bytes, size_t size, PixelSize fitted)
{
    if (holdsChunk(bytes, size, "eXIf", nullptr))
        return {};
    PngFrame png(bytes, size);
    FramePixels scaled = FramePixels::ofSize(fitted);
    if (scaled.empty())
        return {};
    if (png.interlaced()) {
        const FramePixels whole = decodePngFrame(bytes, size);
        if (whole.empty())
            return {};
        scalePixels(whole.rows(), scaled.rows());
        return scaled;
    }
    // Row by row into the scaling: the whole picture is never held.
    FramePixels row = FramePixels::ofSize({png.size().width, 1});
    if (row.empty() || png.start() != 1)
        return {};
    int next = 0;
    bool read = true;
    scalePixelRows(
        png.size(),
        [&](int wanted) {
            for (; read && next <= wanted; ++next)
                read = png.readRow(row.bytes.data());
            return row.bytes.data();
        },
        scaled.rows());
    if (!read)
        return {};
    return scaled;
}
