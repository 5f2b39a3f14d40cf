#pragma once

#include "platform/pixels/fit_scaling.h"

#include <cstdint>
#include <vector>

// Pixels of the launcher's frame, as the server and the viewer take them: 32 bits each, blue
// first, the fourth byte 255; rows without padding.
struct FramePixels {
    PixelSize size;
    std::vector<uint8_t> bytes;

    bool empty() const { return bytes.empty(); }
    PixelRows rows() { return PixelRows{bytes.data(), size, size_t(size.width) * 4}; }
    // Room for pixels of that size; empty when there is no memory for them.
    static FramePixels ofSize(PixelSize size);
};

// The part `x`, `y`, `width` x `height` of the pixels.
FramePixels framePart(FramePixels whole, int x, int y, int width, int height);
