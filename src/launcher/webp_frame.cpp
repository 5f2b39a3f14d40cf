#include "launcher/webp_frame.h"

#include <algorithm>
#include <cstring>

#include <webp/decode.h>

PixelSize webpFrameHead(const uint8_t* bytes, size_t size)
{
    // "RIFF", its length, "WEBP", then the first chunk: "VP8 " (lossy) or "VP8L" (lossless) of a
    // simple file; "VP8X" heads an extended one.
    if (size < 16 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WEBPVP8", 7) != 0
        || (bytes[15] != ' ' && bytes[15] != 'L'))
        return {};
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK || features.has_alpha || features.has_animation)
        return {};
    return {features.width, features.height};
}

namespace {

// Decodes the part from `x`, `y` of `width` x `height` (all of the picture when so given).
FramePixels decodeCut(const uint8_t* bytes, size_t size, PixelSize whole, int x, int y, int width, int height)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return {};
    FramePixels pixels = FramePixels::ofSize({width, height});
    if (pixels.empty())
        return {};
    // The library's filters run on a thread of their own; the pixels are the same.
    config.options.use_threads = 1;
    if (x != 0 || y != 0 || width != whole.width || height != whole.height) {
        config.options.use_cropping = 1;
        config.options.crop_left = x;
        config.options.crop_top = y;
        config.options.crop_width = width;
        config.options.crop_height = height;
    }
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bytes.data();
    config.output.u.RGBA.stride = width * 4;
    config.output.u.RGBA.size = pixels.bytes.size();
    const bool decoded = WebPDecode(bytes, size, &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    if (!decoded)
        return {};
    return pixels;
}

}  // namespace

FramePixels decodeWebpFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height)
{
    const PixelSize whole = webpFrameHead(bytes, size);
    if (whole.empty())
        return {};
    // The library smooths the colour at a cut's edges as at the picture's own: the cut is made
    // a few pixels wider on every side, from even places, and only the part is kept, so that every
    // pixel is the one of the whole picture.
    constexpr int kMargin = 4;
    const int left = std::max(0, x - kMargin) & ~1;
    const int top = std::max(0, y - kMargin) & ~1;
    const int right = std::min(whole.width, x + width + kMargin);
    const int bottom = std::min(whole.height, y + height + kMargin);
    return framePart(decodeCut(bytes, size, whole, left, top, right - left, bottom - top), x - left, y - top, width,
                     height);
}

FramePixels decodeWebpFrame(const uint8_t* bytes, size_t size)
{
    const PixelSize head = webpFrameHead(bytes, size);
    return decodeWebpFramePart(bytes, size, 0, 0, head.width, head.height);
}
