/*
 * Measures what a PNG, GIF or ICO header claims against the number of bytes the file really has.
 * pictureClaimBeyondBytes picks a checker by kind, and each checker reads its fields through a
 * Reader that gives 0 past the end, so a cut file yields small values instead of reads out of
 * bounds. The ICO checker hands each entry that holds a PNG to the PNG checker, with the entry's
 * offset and the bytes left after it.
 */
#include "platform/picture_claims.h"

#include "platform/picture_file_error.h"

namespace {

constexpr qint64 kDeflateBestRatio = 1032;
constexpr qint64 kGifPixelsPerByte = 8 / 2 * 4096;

// The bytes of a part of the file, checked against the file's end: 0 beyond it.
struct Reader {
    const QByteArray& bytes;

    // Refuses negative offsets and counts as well as ranges that end past the bytes.
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= bytes.size(); }
    quint32 byte(qint64 at) const { return has(at, 1) ? quint8(bytes[at]) : 0; }
    quint32 le16(qint64 at) const { return byte(at) | byte(at + 1) << 8; }
    quint32 le32(qint64 at) const { return le16(at) | le16(at + 2) << 16; }
    quint32 be32(qint64 at) const { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); }
};

// Whether width x height pixels exceed limit, without overflow.
bool exceeds(quint64 width, quint64 height, quint64 limit)
{
    // Divides the limit rather than multiplying the sides: with limit 100 and height 10, a width
    // of 11 exceeds. A zero height never exceeds.
    return height != 0 && width > limit / height;
}

QString pngClaim(const Reader& file, qint64 start, qint64 size)
{
    // The 29 bytes cover the IHDR fields read below (width at 16, height at 20, depth at 24, type
    // at 25). A stream without IHDR there claims nothing.
    if (!file.has(start, 29) || file.bytes.mid(start + 12, 4) != "IHDR")
        return {};
    const quint32 width = file.be32(start + 16);
    const quint32 height = file.be32(start + 20);
    const quint32 depth = file.byte(start + 24);
    const quint32 channels[] = {1, 0, 3, 1, 2, 0, 4};
    const quint32 type = file.byte(start + 25);
    // A type of 7 or more, or one whose table entry is 0, gives no bits per pixel, so the file is
    // left to the reader.
    const quint64 bitsPerPixel = type < 7 ? quint64(channels[type]) * depth : 0;
    if (bitsPerPixel == 0)
        return {};
    // A 100-byte PNG at 8 bits a pixel may claim 100 * 8 * 1032 / 8 = 103200 pixels.
    if (exceeds(width, height, quint64(size) * 8 * kDeflateBestRatio / bitsPerPixel))
        return claimBeyondBytesReason(QStringLiteral("PNG"), width, height, size);
    return {};
}

QString gifClaim(const Reader& file)
{
    const qint64 size = file.bytes.size();
    const quint64 limit = quint64(size) * kGifPixelsPerByte;
    const auto beyond = [&](quint32 width, quint32 height) {
        return exceeds(width, height, limit) ? claimBeyondBytesReason(QStringLiteral("GIF"), width, height, size)
                                             : QString();
    };
    if (!file.has(0, 13))
        return {};
    // The screen size at offsets 6 and 8 is checked first. A frame is checked only while no reason
    // has been found.
    QString reason = beyond(file.le16(6), file.le16(8));
    const auto tableSize = [&](qint64 flagsAt) {
        // A set top bit in the flags means a colour table follows, of 3 bytes times 2^(n+1)
        // entries: flags 0x87 give 3 << 8 = 768 bytes.
        return file.byte(flagsAt) & 0x80 ? 3 << ((file.byte(flagsAt) & 7) + 1) : 0;
    };
    const auto skipSubBlocks = [&](qint64 at) {
        while (file.has(at, 1) && file.byte(at) != 0)
            at += 1 + file.byte(at);
        return at + 1;
    };
    // The blocks after the canvas: extensions, frames, and the end.
    qint64 at = 13 + tableSize(10);
    while (reason.isEmpty() && file.has(at, 1)) {
        const quint32 introducer = file.byte(at);
        if (introducer == 0x21) {
            // Skips the introducer and the label byte.
            at = skipSubBlocks(at + 2);
        } else if (introducer == 0x2C) {
            reason = beyond(file.le16(at + 5), file.le16(at + 7));
            // The descriptor takes 10 bytes, with its flags at 9. Any local table and one more
            // byte come before the sub-blocks.
            at = skipSubBlocks(at + 10 + tableSize(at + 9) + 1);
        } else {
            // Any other byte, the trailer among them, ends the walk.
            break;
        }
    }
    return reason;
}

QString icoClaim(const Reader& file)
{
    const qint64 size = file.bytes.size();
    if (!file.has(0, 6) || file.le16(0) != 0)
        return {};
    const quint32 count = file.le16(4);
    for (quint32 i = 0; i < count && file.has(6 + 16 * qint64(i), 16); ++i) {
        // Each 16-byte directory entry holds its image's offset at byte 12.
        const qint64 at = file.le32(6 + 16 * qint64(i) + 12);
        const qint64 room = size - at;
        if (room <= 0)
            return incompletePictureReason(QStringLiteral("ICO"), QStringLiteral("第 %1 个图标不在文件中").arg(i + 1));
        if (file.bytes.mid(at, 8) == "\x89PNG\r\n\x1a\n") {
            const QString reason = pngClaim(file, at, room);
            if (!reason.isEmpty())
                return reason;
            continue;
        }
        // A bitmap header, whose height counts the picture and its mask.
        const qint64 headerSize = file.le32(at);
        const qint64 width = qint32(file.le32(at + 4));
        const qint64 height = qint32(file.le32(at + 8)) / 2;
        const qint64 bitsPerPixel = file.le16(at + 14);
        if (!file.has(at, 16) || width <= 0 || height <= 0 || bitsPerPixel <= 0)
            continue;
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        // Rows are padded to 4 bytes: 16 pixels at 4 bits take (64 + 31) / 32 * 4 = 8 bytes. All
        // rows must fit after the header.
        if (rowBytes > (room - headerSize) / height)
            return claimBeyondBytesReason(QStringLiteral("ICO"), width, height, size);
    }
    return {};
}

}  // namespace

QString pictureClaimBeyondBytes(Picture::Kind kind, const QByteArray& bytes)
{
    const Reader file{bytes};
    switch (kind) {
    case Picture::Png:
        return pngClaim(file, 0, bytes.size());
    case Picture::Gif:
        return gifClaim(file);
    case Picture::Icon:
        return icoClaim(file);
    // Other kinds have no bound here.
    default:
        return {};
    }
}
