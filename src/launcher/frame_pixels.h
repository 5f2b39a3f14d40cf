#pragma once

#include "platform/pixels/fit_scaling.h"

#include <cstddef>
#include <cstdint>

// Memory for a frame's pixels, taken from the system in huge pages where it gives them: the
// pixels are written once, and the faults of the first touch of each small page cost more than
// the decode of a small picture.
class PixelMemory {
public:
    PixelMemory() = default;
    explicit PixelMemory(size_t size);  // empty when there is no memory for it
    ~PixelMemory();
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;

    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// Pixels of the launcher's frame, as the server and the viewer take them: 32 bits each, blue
// first, the fourth byte 255; rows without padding.
struct FramePixels {
    PixelSize size;
    PixelMemory bytes;

    bool empty() const { return bytes.data() == nullptr; }
    PixelRows rows() const { return PixelRows{bytes.data(), size, size_t(size.width) * 4}; }
    // Room for pixels of that size; empty when there is no memory for them.
    static FramePixels ofSize(PixelSize size);
};

// The part `x`, `y`, `width` x `height` of the pixels; empty of empty pixels.
FramePixels framePart(FramePixels whole, int x, int y, int width, int height);
