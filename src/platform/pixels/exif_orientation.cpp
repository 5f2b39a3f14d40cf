/*
 * Finds a JPEG's first EXIF block by walking its segment markers, reads the orientation entry of
 * the TIFF body inside it, and turns stored 32-bit pixels upright. jpegOrientationAt chains the
 * first two steps: with no block it gives the default upright result, otherwise the TIFF reader is
 * bounded to the segment's body. The pixel functions share one mapping from stored to upright
 * coordinates, so a whole picture and a band of its rows land in the same places, and
 * turnedOrientation adds quarter turns to an orientation.
 */
#include "platform/pixels/exif_orientation.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kOrientationTag = 0x0112;
constexpr uint32_t kShortType = 3;

uint32_t u16(const uint8_t* b, bool big)
{
    return big ? uint32_t(b[0]) << 8 | b[1] : uint32_t(b[1]) << 8 | b[0];
}

// Built from two u16 reads so both byte orders take one path; for little-endian the second pair is
// the high half.
uint32_t u32(const uint8_t* b, bool big)
{
    return big ? u16(b, true) << 16 | u16(b + 2, true) : u16(b + 2, false) << 16 | u16(b, false);
}

}  // namespace

ExifSegmentAt jpegExifSegmentAt(const uint8_t* b, size_t size)
{
    // Signed from here on, so that pos + 4 and pos + 2 + length compare with n without wrapping.
    const int64_t n = int64_t(size);
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return {};
    // The segments before the picture data, each a marker and mostly a length.
    int64_t pos = 2;
    // Four bytes are needed for a marker and its length; a file cut shorter ends the walk with no
    // block.
    while (pos + 4 <= n) {
        // Between segments only a marker may stand; any other byte ends the search with no block.
        if (b[pos] != 0xFF)
            return {};
        const uint8_t marker = b[pos + 1];
        if (marker == 0xFF) {  // a fill byte
            ++pos;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)  // the picture data, or its end
            return {};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            pos += 2;
            continue;
        }
        // The big-endian length counts its own two bytes but not the marker's, so the segment ends
        // at pos + 2 + length; below 2 it could not hold itself.
        const int64_t length = int64_t(b[pos + 2]) << 8 | b[pos + 3];
        if (length < 2)
            return {};
        const int64_t data = pos + 4;
        // A segment cut by the file's end is clipped to it and still returned, with whole false.
        const int64_t end = std::min(n, pos + 2 + length);
        // For a segment FF E1 00 10 at pos 2: data is 6, body 12 and end 2 + 2 + 16 = 20.
        if (marker == 0xE1 && end - data >= 6 && std::memcmp(b + data, "Exif\0\0", 6) == 0)
            return {pos, data + 6, end, end == pos + 2 + length};
        pos += 2 + length;
    }
    return {};
}

ExifOrientationAt tiffOrientationAt(const uint8_t* bytes, int64_t start, int64_t end)
{
    const uint8_t* b = bytes + start;
    const int64_t size = end - start;
    // A TIFF header is 8 bytes: II (little-endian) or MM (big-endian), the value 42, and the first
    // directory's offset.
    if (size < 8 || !((b[0] == 'I' && b[1] == 'I') || (b[0] == 'M' && b[1] == 'M')))
        return {};
    const bool big = b[0] == 'M';
    if (u16(b + 2, big) != 42)
        return {};
    const int64_t directory = u32(b + 4, big);
    // Offsets count from the TIFF body's start; a directory inside the header or without room for
    // its 2-byte entry count is refused.
    if (directory < 8 || directory + 2 > size)
        return {};
    const uint32_t count = u16(b + directory, big);
    for (uint32_t i = 0; i < count; ++i) {
        // Entries are 12 bytes of tag, type, count and value field; a SHORT value sits in the
        // field's first two bytes, at entry + 8.
        const int64_t entry = directory + 2 + 12 * int64_t(i);
        // A count beyond the bytes stops at the last whole entry.
        if (entry + 12 > size)
            break;
        if (u16(b + entry, big) != kOrientationTag)
            continue;
        if (u16(b + entry + 2, big) != kShortType || u32(b + entry + 4, big) != 1)
            return {};
        const uint32_t value = u16(b + entry + 8, big);
        // A value outside 1 .. 8 reads as 1, but its offset in the whole byte array is still
        // returned.
        return {value >= 1 && value <= 8 ? int(value) : 1, start + entry + 8, big};
    }
    return {};
}

ExifOrientationAt jpegOrientationAt(const uint8_t* bytes, size_t size)
{
    const ExifSegmentAt segment = jpegExifSegmentAt(bytes, size);
    return segment.start < 0 ? ExifOrientationAt() : tiffOrientationAt(bytes, segment.body, segment.end);
}

PixelSize uprightPixelSize(PixelSize stored, int orientation)
{
    // Orientations 5 to 8 hold a quarter turn and swap width and height; any other value keeps the
    // stored size.
    return orientation >= 5 && orientation <= 8 ? PixelSize{stored.height, stored.width} : stored;
}

void uprightRows(const PixelRows& rows, int firstRow, PixelSize stored, int orientation, const PixelRows& upright)
{
    const int w = stored.width;
    const int h = stored.height;
    // Column by column over the rows, so that a quarter turn writes the rows' pixels of one
    // column side by side.
    for (int x = 0; x < w; ++x) {
        for (int r = 0; r < rows.size.height; ++r) {
            // y is the row's place in the whole stored picture, so the mapping uses the full
            // height h even for a band.
            const int y = firstRow + r;
            int ux = x;
            int uy = y;
            switch (orientation) {
            case 2:
                ux = w - 1 - x;
                break;
            case 3:
                ux = w - 1 - x;
                uy = h - 1 - y;
                break;
            case 4:
                uy = h - 1 - y;
                break;
            case 5:
                // Transposed: in a 4 by 2 picture, stored pixel (3, 0) lands at (0, 3) of the 2 by
                // 4 result.
                ux = y;
                uy = x;
                break;
            case 6:
                ux = h - 1 - y;
                uy = x;
                break;
            case 7:
                ux = h - 1 - y;
                uy = w - 1 - x;
                break;
            case 8:
                ux = y;
                uy = w - 1 - x;
                break;
            default:
                break;
            }
            std::memcpy(upright.bytes + size_t(uy) * upright.stride + size_t(ux) * 4,
                        rows.bytes + size_t(r) * rows.stride + size_t(x) * 4, 4);
        }
    }
}

void uprightPixels(const PixelRows& stored, int orientation, const PixelRows& upright)
{
    uprightRows(stored, 0, stored.size, orientation, upright);
}

int turnedOrientation(int orientation, int quarterTurns)
{
    // Each orientation as a mirror left to right, done first, and then quarter turns clockwise.
    static constexpr int kTurns[] = {0, 0, 2, 2, 3, 1, 1, 3};
    static constexpr bool kMirrored[] = {false, true, false, true, true, false, true, false};
    // An orientation outside 1 .. 8 counts as upright.
    const int index = orientation >= 1 && orientation <= 8 ? orientation - 1 : 0;
    // The double modulo keeps negative turns in 0 .. 3: orientation 6 (one turn) with quarterTurns
    // -1 gives 0 turns, unmirrored, so orientation 1.
    const int turns = ((kTurns[index] + quarterTurns) % 4 + 4) % 4;
    // The eight pairs of turns and mirror are all different and cover every turn with and without
    // mirror, so the search always finds one.
    for (int other = 0; other < 8; ++other) {
        if (kTurns[other] == turns && kMirrored[other] == kMirrored[index])
            return other + 1;
    }
    return 1;
}
