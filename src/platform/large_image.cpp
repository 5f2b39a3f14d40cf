/*
 * Gives images of 4 MiB or more their own anonymous mapping, with pixels started on a 2 MB
 * boundary and marked for huge pages, and unmapped when QImage releases them. Smaller images use
 * QImage's own allocation. sharedPart views a region through a heap copy of the QImage handle.
 */
#include "platform/large_image.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// Smaller images come from the ordinary heap.
constexpr qsizetype kLargeBytes = qsizetype(4) << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// Owned by the image and freed by unmap.
struct Mapping {
    void* base;
    size_t length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

void releaseCopy(void* info)
{
    delete static_cast<QImage*>(info);
}

}  // namespace

QImage newLargeImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Lines aligned to 32 bits, as QImage keeps them.
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    // 1000x1000 RGB32 needs 4,000,000 bytes, below 4,194,304, so it takes the heap.
    if (size.isEmpty() || bytes < kLargeBytes)
        return QImage(size, format);
    // Room to start the pixels on a huge-page boundary.
    const size_t length = size_t(bytes) + kHugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage();
    // Rounds up to the next 2 MB boundary; the extra 2 MB mapped leaves room for all the pixels
    // after it.
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) & ~(kHugePage - 1);
    auto* pixels = reinterpret_cast<uchar*>(start);
    madvise(pixels, size_t(bytes), MADV_HUGEPAGE);
    // unmap gets the mapping's own base and length, not the aligned start.
    return QImage(pixels, size.width(), size.height(), bytesPerLine, format, unmap, new Mapping{base, length});
}

QImage sharedPart(const QImage& image, const QRect& rect)
{
    // Keeps the pixel data alive as long as the view lives; releaseCopy deletes it.
    auto* whole = new QImage(image);
    const uchar* first = whole->constScanLine(rect.top()) + qsizetype(rect.left()) * whole->depth() / 8;
    return QImage(first, rect.width(), rect.height(), whole->bytesPerLine(), whole->format(), releaseCopy, whole);
}
