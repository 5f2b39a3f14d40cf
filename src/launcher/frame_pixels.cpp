/*
 * Supplies writable pixel memory from anonymous private mappings. A request of 1 MiB or more is
 * mapped one huge page longer, so its data can start on a 2 MiB boundary. PixelMemory owns the
 * mapping and can only be moved; FramePixels::ofSize sizes it at four bytes per pixel, and
 * framePart copies a rectangle out row by row.
 */
#include "launcher/frame_pixels.h"

#include <sys/mman.h>

#include <cstring>
#include <utility>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

}  // namespace

PixelMemory::PixelMemory(size_t size)
{
    // A small picture's pixels lie in one huge page where they can: the mapping is made a huge
    // page longer, and they start where one begins.
    const size_t length = size >= kHugePage / 2 ? size + kHugePage : size;
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    mapped_ = mapped;
    mappedSize_ = length;
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    // Rounds up to the next multiple of 2 MiB, skipping less than 2 MiB, which the extra length
    // covers, so all size bytes still fit.
    const uintptr_t aligned = length > size ? (start + kHugePage - 1) & ~(kHugePage - 1) : start;
    data_ = reinterpret_cast<uint8_t*>(aligned);
    size_ = size;
    ::madvise(mapped, length, MADV_HUGEPAGE);
}

PixelMemory::~PixelMemory()
{
    // Unmaps from mapped_ with the full length, not from data_, which may lie past the mapping's
    // start.
    if (mapped_)
        ::munmap(mapped_, mappedSize_);
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0))
{
}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept
{
    if (this != &other) {
        if (mapped_)
            ::munmap(mapped_, mappedSize_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

FramePixels FramePixels::ofSize(PixelSize size)
{
    FramePixels pixels;
    if (size.empty())
        return pixels;
    // The product is taken in size_t, so a large picture cannot overflow int.
    pixels.bytes = PixelMemory(size_t(size.width) * size_t(size.height) * 4);
    if (!pixels.empty())
        pixels.size = size;
    return pixels;
}

FramePixels framePart(FramePixels whole, int x, int y, int width, int height)
{
    if (whole.empty() || (x == 0 && y == 0 && width == whole.size.width && height == whole.size.height))
        return whole;
    FramePixels part = FramePixels::ofSize({width, height});
    if (part.empty())
        return part;
    const size_t rowBytes = size_t(width) * 4;
    // Row r of the part starts at byte ((y + r) * whole width + x) * 4 of the whole. For x 3, y 2
    // and width 10, row 0 starts at byte 92. The rectangle must lie inside the whole.
    for (int row = 0; row < height; ++row)
        std::memcpy(part.bytes.data() + size_t(row) * rowBytes,
                    whole.bytes.data() + (size_t(y + row) * size_t(whole.size.width) + size_t(x)) * 4, rowBytes);
    return part;
}
