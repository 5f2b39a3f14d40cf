#include "platform/exif_block.h"

#include "platform/picture_orientation.h"

#include <QtEndian>

namespace {

constexpr QByteArrayView kExifHeading("Exif\0\0", 6);
// A JPEG segment's length counts itself and the heading.
constexpr qsizetype kLongestBlock = 0xFFFF - 2 - 6;

// A TIFF-form block as a JPEG segment; empty when it is none or too long.
QByteArray segmentOfBlock(QByteArrayView block)
{
    if (block.startsWith(kExifHeading))
        block = block.sliced(kExifHeading.size());
    if (block.size() > kLongestBlock || !(block.startsWith("II*\0") || block.startsWith("MM\0*")))
        return {};
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(2 + kExifHeading.size() + block.size());
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(kExifHeading.data(), kExifHeading.size());
    segment.append(block.data(), block.size());
    return segment;
}

// The data of the first chunk of a type, in a PNG (big-endian lengths, the type after the
// length) or a WebP (RIFF: the type, then a little-endian length, padded to even).
QByteArrayView pngChunk(const QByteArray& png, QByteArrayView wanted)
{
    qsizetype pos = 8;
    while (pos + 8 <= png.size()) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + pos);
        const QByteArrayView type(png.constData() + pos + 4, 4);
        if (length > png.size() - pos - 8)
            return {};
        if (type == wanted)
            return QByteArrayView(png.constData() + pos + 8, length);
        if (type == "IDAT" || type == "IEND")
            return {};
        pos += 12 + length;
    }
    return {};
}

QByteArrayView webpChunk(const QByteArray& webp, QByteArrayView wanted)
{
    qsizetype pos = 12;
    while (pos + 8 <= webp.size()) {
        const qsizetype length = qFromLittleEndian<quint32>(webp.constData() + pos + 4);
        if (length > webp.size() - pos - 8)
            return {};
        if (QByteArrayView(webp.constData() + pos, 4) == wanted)
            return QByteArrayView(webp.constData() + pos + 8, length);
        pos += 8 + length + (length & 1);
    }
    return {};
}

}  // namespace

QByteArray exifSegmentOf(const QByteArray& pictureBytes)
{
    if (pictureBytes.startsWith("\xFF\xD8"))
        return jpegExifSegment(pictureBytes);
    if (pictureBytes.startsWith("\x89PNG\r\n\x1A\n"))
        return segmentOfBlock(pngChunk(pictureBytes, "eXIf"));
    if (pictureBytes.startsWith("RIFF") && pictureBytes.mid(8, 4) == "WEBP")
        return segmentOfBlock(webpChunk(pictureBytes, "EXIF"));
    return {};
}

QByteArray withExifSegment(const QByteArray& jpeg, const QByteArray& segment)
{
    if (segment.isEmpty() || !jpeg.startsWith("\xFF\xD8"))
        return jpeg;
    // After the JFIF segment the encoder writes first, where readers look for it.
    qsizetype at = 2;
    if (jpeg.size() >= 6 && quint8(jpeg[2]) == 0xFF && quint8(jpeg[3]) == 0xE0)
        at = 4 + (quint8(jpeg[4]) << 8 | quint8(jpeg[5]));
    const QByteArray out = jpeg.left(at) + segment + jpeg.mid(at);
    return withUprightOrientation(out, jpegExifOrientation(out));
}
