#include "launcher/webp_frame.h"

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

FramePixels decodeWebpFrame(const uint8_t* bytes, size_t size)
{
    const PixelSize head = webpFrameHead(bytes, size);
    WebPDecoderConfig config;
    if (head.empty() || !WebPInitDecoderConfig(&config))
        return {};
    FramePixels pixels = FramePixels::ofSize(head);
    if (pixels.empty())
        return {};
    // The library's filters run on a thread of their own; the pixels are the same.
    config.options.use_threads = 1;
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bytes.data();
    config.output.u.RGBA.stride = head.width * 4;
    config.output.u.RGBA.size = pixels.bytes.size();
    const bool decoded = WebPDecode(bytes, size, &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    return decoded ? pixels : FramePixels{};
}
