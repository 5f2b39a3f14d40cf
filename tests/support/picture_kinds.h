#pragma once

#include "platform/jpeg_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRgb>
#include <QString>

// Picture files of the kinds the desktop's readers take, made at run time, and files of kinds no
// reader here takes, for the tests of every road a picture file comes by.
namespace picturekinds {

struct Sample {
    QString name;
    QByteArray bytes;
    QByteArray format;  // as the readers name it
    bool readable;      // shown on this desktop
};

inline QByteArray written(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// An uncompressed 24-bit TGA 2.0 (the kind Qt's reader takes), rows from the top, which Qt
// reads but does not write.
inline QByteArray tga(const QImage& image)
{
    QByteArray out(18, '\0');
    out[2] = 2;
    out[12] = char(image.width() & 0xFF);
    out[13] = char(image.width() >> 8);
    out[14] = char(image.height() & 0xFF);
    out[15] = char(image.height() >> 8);
    out[16] = 24;
    out[17] = 0x20;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
        }
    }
    return out + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 17) + QByteArray(1, '\0');
}

inline QByteArray svg(QSize size, QRgb colour)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
               "height=\"%2\"><rect width=\"%1\" height=\"%2\" fill=\"#%3\"/></svg>\n")
        .arg(size.width())
        .arg(size.height())
        .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .toUtf8();
}

// The heads of formats with no reader on a plain desktop; their rows read as unreadable only
// where no reader for them is installed.
inline QByteArray isoMedia(const char* brand)
{
    QByteArray out = QByteArray::fromHex("00000018") + "ftyp" + brand + QByteArray(4, '\0') + "mif1" + brand;
    return out + QByteArray(64, '\x11');
}

// Files of a flat colour of one size in every kind the desktop's readers take (named as their
// kind's extension, in name "p"), and files of kinds no reader here takes.
inline QList<Sample> samples(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return {
        {"p.webp", written(image, "webp", 100), "webp", true},
        {"p.tif", written(image, "tiff"), "tiff", true},
        {"p.ppm", written(image, "ppm"), "ppm", true},
        {"p.xpm", written(image, "xpm"), "xpm", true},
        {"p.tga", tga(image), "tga", true},
        {"p.svg", svg(size, colour), "svg", true},
        {"p.jfif", encodeJpeg(image, 95), "jpeg", true},
        {"p.heic", isoMedia("heic"), "heif", false},
        {"p.avif", isoMedia("avif"), "avif", false},
        {"p.jxl", QByteArray("\xFF\x0A", 2) + QByteArray(64, '\x22'), "jxl", false},
    };
}

inline bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
}

}  // namespace picturekinds
