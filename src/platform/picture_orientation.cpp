#include "platform/picture_orientation.h"

#include <QTransform>

#include <cstring>

namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShortType = 3;

// Reads the orientation from a TIFF block (the body of an EXIF block) that lies in the bytes
// from start to end. Only the first directory is read, so no chain of offsets can loop.
ExifOrientation tiffOrientation(const QByteArray& bytes, qsizetype start, qsizetype end)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + start;
    const qint64 size = end - start;
    if (size < 8)
        return {};
    bool big;
    if (b[0] == 'I' && b[1] == 'I')
        big = false;
    else if (b[0] == 'M' && b[1] == 'M')
        big = true;
    else
        return {};
    // Callers make sure the whole value lies in the block.
    const auto u16 = [&](qint64 at) -> quint32 { return big ? b[at] << 8 | b[at + 1] : b[at + 1] << 8 | b[at]; };
    const auto u32 = [&](qint64 at) -> quint32 {
        return big ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at);
    };
    if (u16(2) != 42)
        return {};
    const qint64 directory = u32(4);
    if (directory + 2 > size)
        return {};
    const quint32 entries = u16(directory);
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 entry = directory + 2 + 12 * qint64(i);
        if (entry + 12 > size)
            return {};
        if (u16(entry) != kOrientationTag)
            continue;
        if (u16(entry + 2) != kShortType || u32(entry + 4) != 1)
            return {};
        const quint32 value = u16(entry + 8);
        return {value >= 1 && value <= 8 ? int(value) : 1, start + qsizetype(entry) + 8, big};
    }
    return {};
}

}  // namespace

namespace {

// Where the first EXIF block of a JPEG file lies: its segment from its marker on, and its body
// after the "Exif" heading, up to the segment's end or the file's. Empty when there is none
// before the picture data.
struct ExifSegment {
    qsizetype start = -1;
    qsizetype body = 0;
    qsizetype end = 0;
    bool whole = false;  // the file holds the segment to its end
};

ExifSegment exifSegment(const QByteArray& jpeg)
{
    const auto* b = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return {};
    // The segments before the picture data, each a marker and mostly a length.
    qsizetype pos = 2;
    while (pos + 4 <= n) {
        if (b[pos] != 0xFF)
            return {};
        const uchar marker = b[pos + 1];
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
        const qsizetype length = b[pos + 2] << 8 | b[pos + 3];
        if (length < 2)
            return {};
        const qsizetype data = pos + 4;
        const qsizetype end = qMin(n, pos + 2 + length);
        if (marker == 0xE1 && end - data >= 6 && std::memcmp(b + data, "Exif\0\0", 6) == 0)
            return {pos, data + 6, end, end == pos + 2 + length};
        pos += 2 + length;
    }
    return {};
}

}  // namespace

ExifOrientation jpegExifOrientation(const QByteArray& jpeg)
{
    const ExifSegment segment = exifSegment(jpeg);
    return segment.start < 0 ? ExifOrientation() : tiffOrientation(jpeg, segment.body, segment.end);
}

QByteArray jpegExifSegment(const QByteArray& jpeg)
{
    const ExifSegment segment = exifSegment(jpeg);
    return segment.whole ? jpeg.mid(segment.start, segment.end - segment.start) : QByteArray();
}

ExifOrientation pngExifOrientation(const QByteArray& png)
{
    const auto* b = reinterpret_cast<const uchar*>(png.constData());
    const qint64 n = png.size();
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    // Chunks: a 32-bit length, a 4-letter type, the data and a 32-bit check.
    qint64 pos = 8;
    while (pos + 8 <= n) {
        const qint64 length = qint64(b[pos]) << 24 | b[pos + 1] << 16 | b[pos + 2] << 8 | b[pos + 3];
        const QByteArrayView type(png.constData() + pos + 4, 4);
        const qint64 data = pos + 8;
        if (type == "IEND")
            return {};
        if (type == "eXIf") {
            const qint64 end = qMin(n, data + length);
            // Some writers keep the JPEG block's "Exif" heading in the chunk.
            const bool heading = end - data >= 6 && std::memcmp(b + data, "Exif\0\0", 6) == 0;
            return tiffOrientation(png, qsizetype(heading ? data + 6 : data), qsizetype(end));
        }
        pos = data + length + 4;
    }
    return {};
}

QByteArray withUprightOrientation(QByteArray bytes, const ExifOrientation& orientation)
{
    if (orientation.offset < 0 || orientation.offset + 2 > bytes.size())
        return bytes;
    bytes[orientation.offset] = char(orientation.bigEndian ? 0 : 1);
    bytes[orientation.offset + 1] = char(orientation.bigEndian ? 1 : 0);
    return bytes;
}

Turn turnOf(int orientation)
{
    // By the orientation less one.
    static constexpr Turn turns[] = {{0, false}, {0, true},  {2, false}, {2, true},
                                     {3, true},  {1, false}, {1, true},  {3, false}};
    return orientation >= 1 && orientation <= 8 ? turns[orientation - 1] : Turn();
}

QImage uprightImage(const QImage& stored, int orientation)
{
    const Turn turn = turnOf(orientation);
    QImage image = turn.mirrored ? stored.mirrored(true, false) : stored;
    // Qt turns by multiples of 90 degrees pixel for pixel.
    if (turn.quarterTurns != 0)
        image = image.transformed(QTransform().rotate(90.0 * turn.quarterTurns));
    return image;
}

QSize uprightSize(QSize stored, int orientation)
{
    return turnOf(orientation).quarterTurns % 2 == 0 ? stored : stored.transposed();
}

namespace {

// Takes points of the stored picture to the upright one, pixel edges to pixel edges.
QTransform uprightTransform(QSize stored, int orientation)
{
    const Turn turn = turnOf(orientation);
    QTransform transform;
    QSize size = stored;
    if (turn.mirrored)
        transform = QTransform(-1, 0, 0, 1, size.width(), 0);
    for (int i = 0; i < turn.quarterTurns; ++i) {
        // (x, y) goes to (height - y, x).
        transform = transform * QTransform(0, 1, -1, 0, size.height(), 0);
        size.transpose();
    }
    return transform;
}

}  // namespace

QRect storedRect(const QRect& upright, QSize stored, int orientation)
{
    return uprightTransform(stored, orientation).inverted().mapRect(QRectF(upright)).toRect();
}

QRect uprightRect(const QRect& storedPart, QSize stored, int orientation)
{
    return uprightTransform(stored, orientation).mapRect(QRectF(storedPart)).toRect();
}
