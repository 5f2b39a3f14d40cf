#include "launcher/jpeg_frame.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// Real progressive pictures have about ten scans; a file of more is the program's to read.
constexpr int kMaxScans = 100;

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1);
}

// A warning means the picture is not plain: the decode ends at once rather than go on.
void warned(j_common_ptr info, int level)
{
    if (level < 0)
        failed(info);
}

void watchScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        failed(info);
}

// One decompression of the bytes; its steps may fail, and their failure comes back to run.
class JpegFrame {
public:
    JpegFrame(const uint8_t* bytes, size_t size)
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = failed;
        errors_.manager.emit_message = warned;
        progress_.progress_monitor = watchScans;
        jpeg_create_decompress(&info_);
        info_.progress = &progress_;
        ok_ = run([&] {
            jpeg_mem_src(&info_, bytes, static_cast<unsigned long>(size));
            jpeg_read_header(&info_, TRUE);
        });
        ok_ = ok_
              && (info_.jpeg_color_space == JCS_YCbCr || info_.jpeg_color_space == JCS_GRAYSCALE
                  || info_.jpeg_color_space == JCS_RGB);
    }
    ~JpegFrame() { jpeg_destroy_decompress(&info_); }
    JpegFrame(const JpegFrame&) = delete;
    JpegFrame& operator=(const JpegFrame&) = delete;

    bool ok() const { return ok_; }
    PixelSize stored() const { return {int(info_.image_width), int(info_.image_height)}; }

    bool start(int eighths)
    {
        info_.out_color_space = JCS_EXT_BGRA;
        info_.scale_num = unsigned(eighths);
        info_.scale_denom = 8;
        return ok_ && run([&] { jpeg_start_decompress(&info_); });
    }

    // The decoder's next rows into the pixels, which are as wide as its output.
    bool readRows(FramePixels& pixels)
    {
        const size_t stride = size_t(pixels.size.width) * 4;
        uint8_t* const bytes = pixels.bytes.data();
        const JDIMENSION first = info_.output_scanline;
        const auto rows = JDIMENSION(pixels.size.height);
        return run([&] {
            while (info_.output_scanline - first < rows) {
                JSAMPROW row = bytes + size_t(info_.output_scanline - first) * stride;
                jpeg_read_scanlines(&info_, &row, 1);
            }
        });
    }

    // Cuts the output to the columns from `left` of `width` (widened to the decoder's blocks) and
    // skips `top` rows.
    bool cut(JDIMENSION& left, JDIMENSION& width, JDIMENSION top)
    {
        return run([&] {
            jpeg_crop_scanline(&info_, &left, &width);
            jpeg_skip_scanlines(&info_, top);
        });
    }

    PixelSize output() const { return {int(info_.output_width), int(info_.output_height)}; }

private:
    // Runs steps of libjpeg's. They hold no object with a destructor, so that none is skipped.
    template <typename Steps>
    bool run(Steps steps)
    {
        if (setjmp(errors_.back))
            return false;
        steps();
        return true;
    }

    jpeg_decompress_struct info_{};
    Errors errors_{};
    jpeg_progress_mgr progress_{};
    bool ok_ = false;
};

}  // namespace

PixelSize jpegFrameHead(const uint8_t* bytes, size_t size)
{
    const JpegFrame jpeg(bytes, size);
    return jpeg.ok() ? jpeg.stored() : PixelSize{};
}

FramePixels decodeJpegFrame(const uint8_t* bytes, size_t size, int eighths)
{
    JpegFrame jpeg(bytes, size);
    if (!jpeg.start(eighths))
        return {};
    FramePixels pixels = FramePixels::ofSize(jpeg.output());
    if (pixels.empty() || !jpeg.readRows(pixels))
        return {};
    return pixels;
}

FramePixels decodeJpegFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height)
{
    JpegFrame jpeg(bytes, size);
    if (!jpeg.start(8))
        return {};
    // libjpeg starts a cut at its block boundary, and smooths the colour of a 4:2:0 picture at the
    // cut's edges as at the picture's own: the column beside each edge is decoded too and left
    // out, so that every pixel is the one of the whole picture, as the viewer decodes a part.
    const int stored = jpeg.stored().width;
    const int wideLeft = std::max(0, x - 1);
    const int wideRight = std::min(stored, x + width + 1);
    auto left = JDIMENSION(wideLeft);
    auto wide = JDIMENSION(wideRight - wideLeft);
    if (!jpeg.cut(left, wide, JDIMENSION(y)))
        return {};
    FramePixels rows = FramePixels::ofSize({int(wide), height});
    if (rows.empty() || !jpeg.readRows(rows))
        return {};
    return framePart(std::move(rows), x - int(left), 0, width, height);
}
