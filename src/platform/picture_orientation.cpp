#include "platform/picture_orientation.h"

#include "platform/pixels/exif_orientation.h"

#include <QTransform>

#include <cstring>

namespace {

constexpr quint16 kThumbnailOffsetTag = 0x0201;
constexpr quint16 kThumbnailLengthTag = 0x0202;
constexpr quint16 kShortType = 3;
constexpr quint16 kLongType = 4;

// A TIFF block (the body of an EXIF block) that lies in the bytes from start to end. Nothing
// reads beyond it: each read is checked against its size first.
class TiffBlock {
public:
    TiffBlock(const QByteArray& bytes, qsizetype start, qsizetype end)
        : b_(reinterpret_cast<const uchar*>(bytes.constData()) + start), start_(start), size_(end - start)
    {
        if (size_ < 8)
            return;
        if (b_[0] == 'I' && b_[1] == 'I')
            big_ = false;
        else if (b_[0] == 'M' && b_[1] == 'M')
            big_ = true;
        else
            return;
        valid_ = u16(2) == 42;
    }

    bool valid() const { return valid_; }
    bool bigEndian() const { return big_; }
    qint64 size() const { return size_; }
    // Where a place of the block lies in the bytes.
    qsizetype inBytes(qint64 at) const { return start_ + qsizetype(at); }

    // Callers make sure the whole value lies in the block.
    quint32 u16(qint64 at) const { return big_ ? b_[at] << 8 | b_[at + 1] : b_[at + 1] << 8 | b_[at]; }
    quint32 u32(qint64 at) const { return big_ ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at); }

    // The entries of the directory at `directory`, as their places in the block, as far as the
    // block holds them whole.
    QList<qint64> entries(qint64 directory) const
    {
        QList<qint64> places;
        if (directory < 8 || directory + 2 > size_)
            return places;
        const quint32 count = u16(directory);
        for (quint32 i = 0; i < count; ++i) {
            const qint64 entry = directory + 2 + 12 * qint64(i);
            if (entry + 12 > size_)
                break;
            places.append(entry);
        }
        return places;
    }
    // The directory after the one at `directory`; 0 when there is none or the block cuts it off.
    qint64 nextDirectory(qint64 directory) const
    {
        if (directory < 8 || directory + 2 > size_)
            return 0;
        const qint64 link = directory + 2 + 12 * qint64(u16(directory));
        return link + 4 <= size_ ? u32(link) : 0;
    }
    // An entry's single value of the given type, or -1.
    qint64 single(qint64 entry, quint16 type) const
    {
        if (u16(entry + 2) != type || u32(entry + 4) != 1)
            return -1;
        return type == kShortType ? u16(entry + 8) : u32(entry + 8);
    }

private:
    const uchar* b_;
    qsizetype start_;
    qint64 size_;
    bool big_ = false;
    bool valid_ = false;
};

// A TIFF block's orientation, from the bytes of a file.
ExifOrientation tiffOrientation(const QByteArray& bytes, qsizetype start, qsizetype end)
{
    const ExifOrientationAt at = tiffOrientationAt(reinterpret_cast<const uint8_t*>(bytes.constData()), start, end);
    return {at.value, qsizetype(at.offset), at.bigEndian};
}

ExifSegmentAt exifSegment(const QByteArray& jpeg)
{
    return jpegExifSegmentAt(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
}

}  // namespace

ExifOrientation jpegExifOrientation(const QByteArray& jpeg)
{
    const ExifSegmentAt segment = exifSegment(jpeg);
    return segment.start < 0 ? ExifOrientation() : tiffOrientation(jpeg, segment.body, segment.end);
}

QByteArray jpegExifThumbnail(const QByteArray& jpeg)
{
    const ExifSegmentAt segment = exifSegment(jpeg);
    if (segment.start < 0)
        return {};
    const TiffBlock tiff(jpeg, segment.body, segment.end);
    if (!tiff.valid())
        return {};
    // The second directory describes the thumbnail; only it is read, so no chain can loop.
    const qint64 first = tiff.u32(4);
    const qint64 second = tiff.nextDirectory(first);
    if (second == first)
        return {};
    qint64 offset = -1;
    qint64 length = -1;
    for (const qint64 entry : tiff.entries(second)) {
        if (tiff.u16(entry) == kThumbnailOffsetTag)
            offset = tiff.single(entry, kLongType);
        else if (tiff.u16(entry) == kThumbnailLengthTag)
            length = tiff.single(entry, kLongType);
    }
    if (offset < 8 || length < 4 || offset + length > tiff.size())
        return {};
    QByteArray thumbnail = jpeg.mid(tiff.inBytes(offset), qsizetype(length));
    return thumbnail.startsWith("\xFF\xD8") ? thumbnail : QByteArray();
}

QByteArray jpegExifSegment(const QByteArray& jpeg)
{
    const ExifSegmentAt segment = exifSegment(jpeg);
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
