/*
 * Serialises images into the icon or cursor layout the header describes: a six-byte directory
 * header, one 16-byte entry per image, then each image's body in entry order. put16 and put32
 * write every integer little-endian. encodeIconFile builds all bodies with dib first, so each
 * entry can record its body's size and offset. The offset starts right after the directory and
 * grows by each body's size.
 */
#include "icon_file.h"

namespace {

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// BITMAPINFOHEADER, the BGRA rows and the AND mask, all bottom-up. The height in the header
// counts both the colour rows and the mask rows, as icon resources require.
QByteArray dib(const QImage& source)
{
    // Non-premultiplied ARGB32 keeps colour values independent of alpha. put32 of each 0xAARRGGBB
    // pixel yields the bytes B, G, R, A.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // Mask rows are one bit per pixel, padded to four bytes: width 16 gives 4 bytes and width 33
    // gives 8.
    const int maskStride = (width + 31) / 32 * 4;
    const quint32 colourBytes = quint32(width * height * 4);
    const quint32 maskBytes = quint32(maskStride * height);

    QByteArray out;
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height * 2));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);  // BI_RGB
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            put32(out, qAlpha(line[x]) ? line[x] : 0u);
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

}  // namespace

QByteArray encodeIconFile(IconKind kind, const QList<IconImage>& images)
{
    constexpr int dirSize = 6;
    constexpr int entrySize = 16;
    QList<QByteArray> bodies;
    for (const IconImage& entry : images)
        bodies.append(dib(entry.image));

    QByteArray out;
    put16(out, 0);
    put16(out, int(kind));
    put16(out, int(images.size()));
    // The first body starts after the header and entries; two images give 6 + 32 = 38.
    quint32 offset = quint32(dirSize + entrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images[i].image;
        out.append(char(image.width() & 0xff));  // 256 is written as 0
        out.append(char(image.height() & 0xff));
        out.append('\0');  // no palette
        out.append('\0');
        if (kind == IconKind::Cursor) {
            put16(out, images[i].hotspot.x());
            put16(out, images[i].hotspot.y());
        } else {
            put16(out, 1);
            put16(out, 32);
        }
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}
