#include "launcher/frame_picture.h"

#include "launcher/jpeg_frame.h"
#include "launcher/png_frame.h"
#include "launcher/regular_file.h"
#include "launcher/webp_frame.h"
#include "platform/core/rounding.h"
#include "platform/pixels/exif_orientation.h"

#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

// A file of more is the program's to read, and so is a picture of more pixels: JPEG up to the
// viewer's own bound (its frame is decoded reduced or in part), the others up to 32 megapixels
// (decoded whole).
constexpr size_t kMaxFileBytes = size_t(256) << 20;
constexpr int64_t kMaxJpegPixels = int64_t(1) << 28;
constexpr int64_t kMaxWholePixels = int64_t(1) << 25;
// Enough for the head of a picture of any kind the frame shows: the JPEG's EXIF block (64 KB at
// most) and a colour profile before its frame header, the PNG's chunks before its pixels.
constexpr size_t kHeadBytes = size_t(256) << 10;

const char* extensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return nullptr;
    return path.c_str() + dot + 1;
}

// The kind the file's name gives; false for a name of no kind the frame shows.
bool kindNamed(const std::string& path, FrameKind& kind)
{
    const char* extension = extensionOf(path);
    if (!extension)
        return false;
    if (strcasecmp(extension, "jpg") == 0 || strcasecmp(extension, "jpeg") == 0)
        kind = FrameKind::Jpeg;
    else if (strcasecmp(extension, "png") == 0)
        kind = FrameKind::Png;
    else if (strcasecmp(extension, "webp") == 0)
        kind = FrameKind::Webp;
    else
        return false;
    return true;
}

// The bytes of a regular file, mapped; a file that shrinks meanwhile ends the frame's process,
// which nothing waits for.
class MappedFile {
public:
    explicit MappedFile(const std::string& path)
    {
        FileRead outcome = FileRead::Refused;
        const int fd = openRegularFile(path, kMaxFileBytes, outcome);
        if (fd < 0)
            return;
        struct stat facts {};
        if (::fstat(fd, &facts) == 0 && facts.st_size > 0) {
            void* bytes = ::mmap(nullptr, size_t(facts.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (bytes != MAP_FAILED) {
                bytes_ = static_cast<const uint8_t*>(bytes);
                size_ = size_t(facts.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile()
    {
        if (bytes_)
            ::munmap(const_cast<uint8_t*>(bytes_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* bytes() const { return bytes_; }
    size_t size() const { return size_; }

private:
    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

// The picture's head from its bytes, as far as they hold it.
FrameHead headOf(FrameKind kind, const uint8_t* bytes, size_t size, bool whole)
{
    FrameHead head;
    head.kind = kind;
    switch (kind) {
    case FrameKind::Jpeg: {
        if (size < 3 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[2] != 0xff)
            return {};
        // Its orientation is known when its EXIF block lies whole in the bytes.
        const ExifSegmentAt exif = jpegExifSegmentAt(bytes, size);
        if (exif.start >= 0 && !exif.whole && !whole)
            return {};
        head.orientation = jpegOrientationAt(bytes, size).value;
        head.stored = jpegFrameHead(bytes, size);
        if (int64_t(head.stored.width) * head.stored.height > kMaxJpegPixels)
            return {};
        return head;
    }
    case FrameKind::Png:
        head.stored = pngFrameHead(bytes, size);
        break;
    case FrameKind::Webp:
        head.stored = webpFrameHead(bytes, size);
        break;
    }
    if (int64_t(head.stored.width) * head.stored.height > kMaxWholePixels)
        return {};
    return head;
}

// The part of the upright picture a monitor shows of it at its own size, centred.
struct ShownPart {
    X11Area on;  // where on the monitor
    int x = 0;   // where in the picture
    int y = 0;
};
ShownPart shownPart(PixelSize picture, PixelSize monitor)
{
    const int left = centredStart(0, monitor.width, picture.width);
    const int top = centredStart(0, monitor.height, picture.height);
    ShownPart part;
    part.x = std::max(0, -left);
    part.y = std::max(0, -top);
    part.on = X11Area{left + part.x, top + part.y, std::min(picture.width - part.x, monitor.width - left - part.x),
                      std::min(picture.height - part.y, monitor.height - top - part.y)};
    return part;
}

// The picture decoded whole, upright, at `eighths`/8 of its size for a JPEG.
FramePixels wholePicture(const MappedFile& file, const FrameHead& head, int eighths)
{
    switch (head.kind) {
    case FrameKind::Jpeg: {
        FramePixels stored = decodeJpegFrame(file.bytes(), file.size(), eighths);
        if (stored.empty() || head.orientation == 1)
            return stored;
        FramePixels upright = FramePixels::ofSize(uprightPixelSize(stored.size, head.orientation));
        if (!upright.empty())
            uprightPixels(stored.rows(), head.orientation, upright.rows());
        return upright;
    }
    case FrameKind::Png:
        return decodePngFrame(file.bytes(), file.size());
    case FrameKind::Webp:
        return decodeWebpFrame(file.bytes(), file.size());
    }
    return {};
}

Frame ownSizeFrame(const MappedFile& file, const FrameHead& head, PixelSize monitor)
{
    const PixelSize picture = head.upright();
    const ShownPart part = shownPart(picture, monitor);
    // Of a larger picture only the part shown is kept, and decoded where the kind's decoder can
    // (of a PNG the rows down to the part's end).
    const uint8_t* bytes = file.bytes();
    const int x = part.x;
    const int y = part.y;
    const int width = part.on.width;
    const int height = part.on.height;
    switch (head.kind) {
    case FrameKind::Jpeg:
        if (head.orientation == 1)
            return {part.on, decodeJpegFramePart(bytes, file.size(), x, y, width, height)};
        return {part.on, framePart(wholePicture(file, head, 8), x, y, width, height)};
    case FrameKind::Png:
        return {part.on, decodePngFramePart(bytes, file.size(), x, y, width, height)};
    case FrameKind::Webp:
        return {part.on, decodeWebpFramePart(bytes, file.size(), x, y, width, height)};
    }
    return {};
}

Frame bestFitFrame(const MappedFile& file, const FrameHead& head, PixelSize monitor)
{
    const PixelSize picture = head.upright();
    const PixelSize fitted = bestFitSize(picture, monitor);
    if (fitted.empty())
        return {};
    // Centred as best fit centres it: half the free space, truncated.
    const X11Area at{(monitor.width - fitted.width) / 2, (monitor.height - fitted.height) / 2, fitted.width,
                     fitted.height};
    // A PNG is scaled as it decodes, row by row.
    if (head.kind == FrameKind::Png)
        return {at, decodePngFrameFitted(file.bytes(), file.size(), fitted)};
    FramePixels pixels = wholePicture(file, head,
                                      head.kind == FrameKind::Jpeg ? jpegEighthsToCover(picture, fitted) : 8);
    if (pixels.empty())
        return {};
    if (!(pixels.size == fitted)) {
        FramePixels scaled = FramePixels::ofSize(fitted);
        if (scaled.empty())
            return {};
        scalePixels(pixels.rows(), scaled.rows());
        pixels = std::move(scaled);
    }
    return {at, std::move(pixels)};
}

}  // namespace

PixelSize FrameHead::upright() const
{
    return uprightPixelSize(stored, orientation);
}

FrameHead readFrameHead(const std::string& path)
{
    FrameKind kind = FrameKind::Jpeg;
    std::string head;
    size_t fileSize = 0;
    if (!kindNamed(path, kind) || readRegularFileHead(path, kMaxFileBytes, kHeadBytes, head, fileSize) != FileRead::Read
        || head.empty())
        return {};
    return headOf(kind, reinterpret_cast<const uint8_t*>(head.data()), head.size(), head.size() == fileSize);
}

Frame decodeFrame(const std::string& path, const FrameHead& head, PixelSize monitor, bool bestFit)
{
    const MappedFile file(path);
    if (!file.bytes())
        return {};
    // The file read again is the picture its head gave.
    const FrameHead now = headOf(head.kind, file.bytes(), file.size(), true);
    if (now.empty() || !(now.stored == head.stored) || now.orientation != head.orientation)
        return {};
    return bestFit ? bestFitFrame(file, head, monitor) : ownSizeFrame(file, head, monitor);
}
