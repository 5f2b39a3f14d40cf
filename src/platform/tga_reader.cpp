/*
 * Decodes a TGA picture into a QImage. readHeader checks that the 18-byte header makes sense,
 * since the format has no signature. decodeTga then reads the optional colour map and checks the
 * size and the byte count before taking pixel memory. It stores each plain or run-packed pixel
 * through Pixels, which turns stored bytes into a QRgb by image type. An alpha channel that turns
 * out to be zero everywhere is dropped.
 */
#include "platform/tga_reader.h"

#include "platform/core/platform_error.h"
#include "platform/large_image.h"
#include "platform/picture_file_error.h"

#include <QList>

namespace {

const QString kKind = QStringLiteral("TGA");

// These are the low three bits of the type byte; bit 8 of that byte marks run-length packing.
enum ImageType { ColourMapped = 1, TrueColour = 2, Grey = 3 };

struct Header {
    int idLength = 0;
    int mapType = 0;
    int type = 0;  // ColourMapped, TrueColour or Grey
    bool runs = false;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int alphaBits = 0;
    bool rightToLeft = false;
    bool topToBottom = false;
};

quint32 le16(const uchar* at)
{
    return at[0] | quint32(at[1]) << 8;
}

[[noreturn]] void notTga()
{
    throw PlatformError(QStringLiteral("文件内容不是 TGA 图片"));
}

[[noreturn]] void incomplete(const QString& detail)
{
    throw PlatformError(incompletePictureReason(kKind, detail));
}

// A TGA file carries no signature: its header must make sense as one.
Header readHeader(const QByteArray& bytes)
{
    if (bytes.size() < 18)
        notTga();
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData());
    Header h;
    h.idLength = at[0];
    h.mapType = at[1];
    h.type = at[2] & 7;
    h.runs = at[2] & 8;
    h.mapFirst = int(le16(at + 3));
    h.mapLength = int(le16(at + 5));
    h.mapEntryBits = at[7];
    h.width = int(le16(at + 12));
    h.height = int(le16(at + 14));
    h.pixelBits = at[16];
    // The descriptor byte's low four bits count alpha bits, bit 4 flips columns and bit 5 puts the
    // first stored row at the top.
    h.alphaBits = at[17] & 0x0F;
    h.rightToLeft = at[17] & 0x10;
    h.topToBottom = at[17] & 0x20;

    // The test clears only bit 8, so a type byte with any higher bit set, such as 0x12, is refused
    // even though its low three bits are 2.
    const bool knownType = (at[2] & ~8) >= ColourMapped && (at[2] & ~8) <= Grey;
    const bool entryBitsValid = QList<int>{15, 16, 24, 32}.contains(h.mapEntryBits);
    bool pixelBitsValid = false;
    switch (h.type) {
    case ColourMapped:
        pixelBitsValid = h.pixelBits == 8 || h.pixelBits == 16;
        break;
    case TrueColour:
        pixelBitsValid = QList<int>{15, 16, 24, 32}.contains(h.pixelBits);
        break;
    case Grey:
        pixelBitsValid = h.pixelBits == 8 || h.pixelBits == 16;
        break;
    }
    if (!knownType || h.mapType > 1 || (h.type == ColourMapped && h.mapType != 1)
        || (h.mapType == 1 && (!entryBitsValid || h.mapLength == 0)) || !pixelBitsValid || h.width == 0
        || h.height == 0)
        notTga();
    return h;
}

// A colour of 15, 16, 24 or 32 bits as stored, blue first; alpha only where the picture has it.
QRgb colourOf(const uchar* at, int bits, bool alpha)
{
    switch (bits) {
    case 15:
    case 16: {
        const quint32 v = le16(at);
        const auto five = [](quint32 c) { return int(c << 3 | c >> 2); };
        // Five bits are widened to eight by repeating their top bits: 31 gives 255 and 16 gives
        // 132. In 16-bit colour a clear top bit means transparent, but only when the picture has
        // alpha.
        return qRgba(five(v >> 10 & 31), five(v >> 5 & 31), five(v & 31),
                     alpha && bits == 16 && !(v & 0x8000) ? 0 : 255);
    }
    case 24:
        return qRgb(at[2], at[1], at[0]);
    default:
        return qRgba(at[2], at[1], at[0], alpha ? at[3] : 255);
    }
}

class Pixels {
public:
    Pixels(const Header& h, const QList<QRgb>& map) : h_(h), map_(map), alpha_(h.alphaBits > 0) {}

    QRgb operator()(const uchar* at) const
    {
        switch (h_.type) {
        case ColourMapped: {
            // The stored index is counted from the map's first entry; an index outside the map
            // draws black instead of failing.
            const int index = int(h_.pixelBits == 8 ? at[0] : le16(at)) - h_.mapFirst;
            return index >= 0 && index < map_.size() ? map_[index] : qRgb(0, 0, 0);
        }
        case Grey:
            return qRgba(at[0], at[0], at[0], alpha_ && h_.pixelBits == 16 ? at[1] : 255);
        default:
            return colourOf(at, h_.pixelBits, alpha_);
        }
    }

private:
    // These are held by reference, so a Pixels must not outlive the header and map it was built
    // from.
    const Header& h_;
    const QList<QRgb>& map_;
    bool alpha_;
};

}  // namespace

QImage decodeTga(const QByteArray& bytes)
{
    const Header h = readHeader(bytes);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 at = 18 + h.idLength;

    QList<QRgb> map;
    if (h.mapType == 1) {
        // A 15-bit entry takes 2 bytes and a 24-bit entry takes 3.
        const int entryBytes = (h.mapEntryBits + 7) / 8;
        if (at + qint64(h.mapLength) * entryBytes > size)
            incomplete(QStringLiteral("颜色表不在文件中"));
        map.reserve(h.mapLength);
        for (int i = 0; i < h.mapLength; ++i, at += entryBytes)
            map.append(colourOf(data + at, h.mapEntryBits, h.alphaBits > 0));
    }
    if (beyondPixelBound(h.width, h.height))
        throw PlatformError(tooLargePictureReason(kKind, h.width, h.height));

    // Before any pixel memory is taken: plain pixels must all be in the file, and a run holds at
    // most 128 pixels in a byte and a pixel.
    const int pixelBytes = (h.pixelBits + 7) / 8;
    const qint64 pixels = qint64(h.width) * h.height;
    const qint64 room = size - at;
    // For 100×100 packed 24-bit pixels, 10000 pixels need at least 79 packets of 4 bytes, which is
    // 316 bytes; unpacked they need 30000.
    const qint64 needed = h.runs ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    if (needed > room)
        throw PlatformError(claimBeyondBytesReason(kKind, h.width, h.height, size));

    // True colour keeps alpha only at 16 or 32 bits, where the bits exist; mapped and grey
    // pictures keep it whenever the header counts alpha bits.
    const bool alpha = h.alphaBits > 0 && (h.type != TrueColour || h.pixelBits == 16 || h.pixelBits == 32);
    QImage image = newLargeImage(QSize(h.width, h.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw PlatformError(QStringLiteral("内存不足，无法处理 TGA 图片"));
    const Pixels colour(h, map);
    QRgb* row = nullptr;
    int x = 0;
    int stored = 0;  // rows stored so far
    // Pixels come in file order, and the scanline is picked at each row start: the file's first
    // row goes to the bottom line unless topToBottom is set.
    const auto put = [&](QRgb pixel) {
        if (x == 0)
            row = reinterpret_cast<QRgb*>(image.scanLine(h.topToBottom ? stored : h.height - 1 - stored));
        row[h.rightToLeft ? h.width - 1 - x : x] = pixel;
        if (++x == h.width) {
            x = 0;
            ++stored;
        }
    };
    // The message reports how many whole rows were stored before the bytes ran out.
    const auto ended = [&] { incomplete(QStringLiteral("只有 %1 行").arg(stored)); };

    qint64 left = pixels;
    while (left > 0) {
        if (!h.runs) {
            // No bound check is needed here, because the room check above proved every plain pixel
            // byte is in the file.
            for (; left > 0; --left, at += pixelBytes)
                put(colour(data + at));
            break;
        }
        if (at >= size)
            ended();
        const int packet = data[at++];
        // A packet's low seven bits hold the count minus one, so 0x85 repeats one pixel 6 times; a
        // count past the pixels left is cut, so no write goes beyond the image.
        const qint64 count = qMin<qint64>((packet & 0x7F) + 1, left);
        if (packet & 0x80) {
            if (at + pixelBytes > size)
                ended();
            const QRgb pixel = colour(data + at);
            at += pixelBytes;
            for (qint64 i = 0; i < count; ++i)
                put(pixel);
        } else {
            if (at + count * pixelBytes > size)
                ended();
            for (qint64 i = 0; i < count; ++i, at += pixelBytes)
                put(colour(data + at));
        }
        left -= count;
    }

    // Writers that keep no alpha often leave its bits at zero: a picture that would be wholly
    // transparent is shown opaque.
    if (alpha) {
        bool anyAlpha = false;
        for (int y = 0; y < h.height && !anyAlpha; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int i = 0; i < h.width && !anyAlpha; ++i)
                anyAlpha = qAlpha(line[i]) != 0;
        }
        if (!anyAlpha)
            image.convertTo(QImage::Format_RGB32);
    }
    return image;
}
