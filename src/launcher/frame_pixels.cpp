#include "launcher/frame_pixels.h"

#include <cstring>
#include <new>

FramePixels FramePixels::ofSize(PixelSize size)
{
    FramePixels pixels;
    if (size.empty())
        return pixels;
    try {
        pixels.bytes.resize(size_t(size.width) * size_t(size.height) * 4);
        pixels.size = size;
    } catch (const std::bad_alloc&) {
        pixels.bytes.clear();
    }
    return pixels;
}

FramePixels framePart(FramePixels whole, int x, int y, int width, int height)
{
    if (x == 0 && y == 0 && width == whole.size.width && height == whole.size.height)
        return whole;
    FramePixels part = FramePixels::ofSize({width, height});
    if (part.empty())
        return part;
    const size_t rowBytes = size_t(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(part.bytes.data() + size_t(row) * rowBytes,
                    whole.bytes.data() + (size_t(y + row) * size_t(whole.size.width) + size_t(x)) * 4, rowBytes);
    return part;
}
