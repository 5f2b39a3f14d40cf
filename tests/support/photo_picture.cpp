/*
 * Makes test pictures and picture files of known content, and measures how far two pictures
 * differ. photoPicture and quarteredPicture paint source pictures; storedForOrientation turns one
 * as a camera would store it, and withExifOrientation puts into a JPEG the EXIF entry that says
 * how to turn it back. pictureFileOf and jpegWithScanRepeated encode through Qt, the latter with
 * extra scans; pictureDifference compares what a decoder produced with the expected picture.
 */
#include "support/photo_picture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <cstdlib>

QImage photoPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A texture between -40 and 40 is added to red and taken from green, so neighbouring
            // pixels differ; qBound clips the sums to 0..255.
            const int texture = int(40 * std::sin(x * 0.21) * std::cos(y * 0.17));
            line[x] = qRgb(qBound(0, x * 255 / size.width() + texture, 255),
                           qBound(0, y * 255 / size.height() - texture, 255),
                           qBound(0, 128 + int(90 * std::sin((x + y) * 0.03)), 255));
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 30));
    painter.drawEllipse(QRect(size.width() / 5, size.height() / 4, size.width() / 3, size.height() / 3));
    painter.setBrush(QColor(20, 30, 120));
    painter.drawRect(QRect(size.width() * 3 / 5, size.height() / 2, size.width() / 4, size.height() / 3));
    return image;
}

PictureDifference pictureDifference(const QImage& a, const QImage& b)
{
    PictureDifference difference;
    // Pictures of different sizes, or null ones, are reported as far apart as possible.
    if (a.size() != b.size() || a.isNull()) {
        difference.mean = 255;
        difference.largest = 255;
        return difference;
    }
    // Converted so that pictures of any format compare through the same red, green and blue bytes;
    // alpha is ignored.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            for (int channel : {std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))}) {
                total += channel;
                difference.largest = qMax(difference.largest, channel);
            }
        }
    }
    // Averaged over every channel value: in a 2 x 1 picture where one channel is 6 apart, mean is
    // 6 / 6 = 1 and largest is 6.
    difference.mean = double(total) / (3.0 * first.width() * first.height());
    return difference;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian, const QByteArray& thumbnail)
{
    QByteArray tiff;
    const auto u16 = [&](int v) {
        const char hi = char(v >> 8 & 0xFF), lo = char(v & 0xFF);
        tiff.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    };
    const auto u32 = [&](quint32 v) {
        u16(int(bigEndian ? v >> 16 : v & 0xFFFF));
        u16(int(bigEndian ? v & 0xFFFF : v >> 16));
    };
    const QByteArray maker("Morphalux Camera", 17);  // with its terminating zero
    tiff.append(bigEndian ? "MM" : "II");
    u16(42);
    u32(8);
    u16(2);  // entries, by tag
    u16(0x010F);
    u16(2);  // ASCII
    u32(quint32(maker.size()));
    // The directory takes 2 bytes of count, 12 per entry and 4 of next offset, so the text begins
    // at 8 + 2 + 24 + 4 = 38.
    u32(8 + 2 + 2 * 12 + 4);  // the text right after the directory
    u16(0x0112);
    u16(3);  // SHORT
    u32(1);
    // The SHORT sits in the first two bytes of the entry's 4-byte value field, followed by two
    // zero bytes.
    u16(orientation);
    u16(0);
    // The thumbnail's directory follows the maker's name, at an even place.
    constexpr quint32 kThumbnailDirectory = 8 + 2 + 2 * 12 + 4 + 18;
    u32(thumbnail.isEmpty() ? 0 : kThumbnailDirectory);
    tiff.append(maker);
    if (!thumbnail.isEmpty()) {
        tiff.append('\0');
        u16(3);
        u16(0x0103);  // compression: JPEG
        u16(3);
        u32(1);
        u16(6);
        u16(0);
        u16(0x0201);  // where the thumbnail's bytes begin
        u16(4);       // LONG
        u32(1);
        // The thumbnail's bytes follow its directory of 3 entries: 56 + 2 + 36 + 4 = 98.
        u32(kThumbnailDirectory + 2 + 3 * 12 + 4);
        u16(0x0202);  // how many there are
        u16(4);
        u32(1);
        u32(quint32(thumbnail.size()));
        u32(0);  // no further directory
        tiff.append(thumbnail);
    }

    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment's length counts the body and its own two length bytes, but not the marker.
    segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF)).append(body);
    // The JPEG's first two bytes are its start marker; the segment goes right after them.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QImage storedForOrientation(const QImage& upright, int orientation)
{
    // Orientations 5 to 8 swap width and height; orientation must lie in 1..8 to index at below.
    const bool sideways = orientation >= 5;
    const int w = sideways ? upright.height() : upright.width();
    const int h = sideways ? upright.width() : upright.height();
    QImage stored(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where stored pixel (x, y) stands in the upright picture.
            const QPoint at[] = {{x, y}, {w - 1 - x, y}, {w - 1 - x, h - 1 - y}, {x, h - 1 - y},
                                 {y, x}, {h - 1 - y, x}, {h - 1 - y, w - 1 - x}, {y, w - 1 - x}};
            stored.setPixel(x, y, upright.pixel(at[orientation - 1]));
        }
    }
    return stored;
}

QImage quarteredPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // For an odd size the right and bottom parts take the extra column or row: width 5 gives 2 and
    // 3.
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(230, 20, 20));
    painter.fillRect(w, 0, size.width() - w, h, QColor(20, 200, 20));
    painter.fillRect(0, h, w, size.height() - h, QColor(20, 20, 230));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(240, 230, 20));
    return image;
}

quint32 pngChunkCheck(const QByteArray& typeAndData)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : typeAndData) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray pictureFileOf(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray jpegWithScanRepeated(const QImage& image, int times)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    // The last start-of-scan marker and the end-of-image marker bound the final scan of the
    // progressive file.
    const qsizetype last = jpeg.lastIndexOf("\xff\xda");
    const qsizetype end = jpeg.lastIndexOf("\xff\xd9");
    const QByteArray scan = jpeg.mid(last, end - last);
    // Everything before the end marker is kept, the scan appended times more, and the end marker
    // restored; times 0 gives the file as written.
    QByteArray repeated = jpeg.left(end);
    repeated.reserve(end + scan.size() * times + 2);
    for (int i = 0; i < times; ++i)
        repeated += scan;
    return repeated + "\xff\xd9";
}
