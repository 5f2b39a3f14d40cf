/*
 * Makes sure a bitmap file's bytes are as long as its headers promise before the toolkit's BMP
 * reader sees them. bitmapFileNeededSize works that size out from the 14-byte file header and the
 * old core header or the info header after it. decodeBitmapFile refuses bytes without "BM", bytes
 * that claim more than any file holds, and bytes that stop short, then decodes as BMP only.
 * loadBitmapFile reads the file and gives an empty Picture for empty bytes.
 */
#include "platform/bitmap_file.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/picture_file_error.h"
#include "platform/picture_reader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace {

// "BM", the file size and reserved words; offset 10 holds where the pixels start.
constexpr qint64 fileHeaderSize = 14;
constexpr qint64 coreHeaderSize = 12;  // the old header with 16-bit width and height
constexpr qint64 infoHeaderSize = 40;

// Compressions whose pixels are whole rows, and those whose size only the header knows.
constexpr quint32 rgbRows = 0;
constexpr quint32 rle8Rows = 1;
constexpr quint32 rle4Rows = 2;
constexpr quint32 bitfieldRows = 3;
constexpr quint32 alphaBitfieldRows = 6;

// Little-endian: bytes 36 00 00 00 give 54. The loop starts from the highest byte and shifts each
// one down.
quint32 wordAt(const QByteArray& bytes, qint64 at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

}  // namespace

qint64 bitmapFileNeededSize(const QByteArray& bytes)
{
    // Fewer than 18 bytes cannot hold the header size at offset 14, so 18 is asked for.
    if (bytes.size() < fileHeaderSize + 4)
        return fileHeaderSize + 4;
    const qint64 headerSize = wordAt(bytes, fileHeaderSize, 4);
    const qint64 headersEnd = fileHeaderSize + headerSize;
    // Neither 12 nor at least 40 means an unknown header, so 0.
    if (headerSize != coreHeaderSize && headerSize < infoHeaderSize)
        return 0;
    if (bytes.size() < headersEnd)
        return headersEnd;
    // Pixels that would start inside the headers make the headers inconsistent.
    const qint64 pixelsAt = wordAt(bytes, 10, 4);
    if (pixelsAt < headersEnd)
        return 0;

    qint64 width, height, bitsPerPixel;
    quint32 compression = rgbRows;
    qint64 compressedSize = 0;
    if (headerSize == coreHeaderSize) {
        width = wordAt(bytes, 18, 2);
        height = wordAt(bytes, 20, 2);
        bitsPerPixel = wordAt(bytes, 24, 2);
    } else {
        width = qint32(wordAt(bytes, 18, 4));
        // qint64 before std::abs, so a height of INT_MIN does not overflow.
        height = std::abs(qint64(qint32(wordAt(bytes, 22, 4))));  // negative: rows top down
        bitsPerPixel = wordAt(bytes, 28, 2);
        compression = wordAt(bytes, 30, 4);
        compressedSize = wordAt(bytes, 34, 4);
    }
    if (compression == rgbRows || compression == bitfieldRows || compression == alphaBitfieldRows) {
        if (width <= 0 || bitsPerPixel <= 0)
            return 0;
        // Rows are padded to four bytes: width 10 at 24 bits is 240 bits, (240 + 31) / 32 = 8
        // words, 32 bytes.
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        // Headers may claim more rows than any file can hold.
        if (height > 0 && rowBytes > (kBeyondAnyFile - pixelsAt) / height)
            return kBeyondAnyFile;
        // Pixels at 54 with 10 rows of 32 bytes need 374 bytes; a height of 0 needs only pixelsAt.
        return pixelsAt + rowBytes * height;
    }
    if (compression == rle8Rows || compression == rle4Rows) {
        // A run of at most 255 pixels takes two bytes: fewer bytes cannot hold the picture.
        if (width <= 0 || height <= 0)
            return 0;
        // 100 x 10 = 1000 pixels give (1000 + 254) / 255 = 4 runs, 8 bytes. The stated size wins
        // when it is larger.
        const qint64 runBytes = (width * height + 254) / 255 * 2;
        return pixelsAt + std::max(compressedSize, runBytes);
    }
    // For any other compression only the stated size tells; without one the answer is 0.
    return compressedSize > 0 ? pixelsAt + compressedSize : 0;
}

QImage decodeBitmapFile(const QString& path, QByteArray bytes)
{
    // A bitmap file begins with its file header, "BM".
    if (!bytes.startsWith("BM"))
        throw PlatformError(pictureFileError(path, QStringLiteral("文件内容不是 BMP 图片")));
    // A result of 0 asks for nothing, so such bytes go straight to the reader. kBeyondAnyFile is
    // tested first because no byte count reaches it.
    const qint64 needed = bitmapFileNeededSize(bytes);
    if (needed == kBeyondAnyFile)
        throw PlatformError(pictureFileError(path, QStringLiteral("BMP 图片已损坏")));
    if (bytes.size() < needed)
        throw PlatformError(pictureFileError(
            path, incompletePictureReason(QStringLiteral("BMP"),
                                          QStringLiteral("只有 %1 字节，应有 %2 字节").arg(bytes.size()).arg(needed))));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    allowReadersThePixelBound();
    QImageReader reader(&buffer, "bmp");
    // Detection stays off so the bytes are decoded only as BMP, which the "BM" check above vouches
    // for.
    reader.setAutoDetectImageFormat(false);
    refuseBeyondPixelBound(reader, path, QStringLiteral("BMP"));
    QImage image;
    if (!reader.read(&image))
        throw PlatformError(pictureFileError(path, QStringLiteral("BMP 图片已损坏")));
    return inScalableFormat(image);
}

Picture loadBitmapFile(const QString& path)
{
    QByteArray bytes = readFileBytes(path);
    if (bytes.isEmpty())
        return Picture();
    // bytes is moved in because decodeBitmapFile takes its copy by value.
    return Picture(decodeBitmapFile(path, std::move(bytes)), Picture::Bitmap);
}
