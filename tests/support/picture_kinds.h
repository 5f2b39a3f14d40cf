#pragma once

#include "platform/jpeg_codec.h"
#include "support/test_paths.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRgb>
#include <QString>
#include <QtEndian>

#include <utility>

// Picture files of the kinds the desktop's readers take, made at run time, and files of kinds no
// reader here takes, for the tests of every road a picture file comes by.
namespace picturekinds {

struct Sample {
    QString name;
    QByteArray bytes;
    QByteArray format;  // as the readers name it
    bool readable;      // shown on this desktop
    QSize size;         // the picture's, when readable
    QRgb colour;        // its only colour
};

// An Apple icon file of the entries given, each its kind ("icp4", "ic08", ...) and its data.
inline QByteArray icns(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    const auto be32 = [](qsizetype value) {
        QByteArray out(4, '\0');
        qToBigEndian(quint32(value), out.data());
        return out;
    };
    QByteArray body;
    for (const auto& [type, data] : entries)
        body += type + be32(data.size() + 8) + data;
    return "icns" + be32(body.size() + 8) + body;
}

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

// How a TGA file stores its picture: the writers differ in every one of these.
struct TgaForm {
    int bits = 24;        // 8 (grey, or an index into a colour map), 15, 16, 24 or 32
    bool mapped = false;  // 8 bits an index into a colour map of 24-bit entries
    bool runs = false;    // in runs of pixels, each run no longer than a row
    bool topDown = true;  // the first row stored is the top one; else the bottom one
    bool footer = true;   // with the footer of the format's second version
};

// A TGA file of the picture, which Qt reads only uncompressed with a footer and does not write.
// A colour-mapped picture takes its first 256 colours, a grey one each pixel's green.
inline QByteArray tga(const QImage& image, const TgaForm& form = {})
{
    QList<QRgb> map;
    QByteArray out(18, '\0');
    const int type = form.mapped ? 1 : form.bits == 8 ? 3 : 2;
    out[2] = char(type | (form.runs ? 8 : 0));
    if (form.mapped) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!map.contains(image.pixel(x, y)) && map.size() < 256)
                    map.append(image.pixel(x, y));
        out[1] = 1;
        out[5] = char(map.size() & 0xFF);
        out[6] = char(map.size() >> 8);
        out[7] = 24;
    }
    out[12] = char(image.width() & 0xFF);
    out[13] = char(image.width() >> 8);
    out[14] = char(image.height() & 0xFF);
    out[15] = char(image.height() >> 8);
    out[16] = char(form.bits);
    out[17] = char((form.topDown ? 0x20 : 0) | (form.bits == 32 ? 8 : form.bits == 16 ? 1 : 0));
    for (const QRgb entry : map)
        out.append(char(qBlue(entry))).append(char(qGreen(entry))).append(char(qRed(entry)));
    const auto pixelBytes = [&](QRgb pixel) {
        QByteArray bytes;
        if (form.mapped) {
            bytes.append(char(map.indexOf(pixel)));
        } else if (form.bits == 8) {
            bytes.append(char(qGreen(pixel)));
        } else if (form.bits == 15 || form.bits == 16) {
            const int v = (qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3 | 0x8000;
            bytes.append(char(v & 0xFF)).append(char(v >> 8));
        } else {
            bytes.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
            if (form.bits == 32)
                bytes.append(char(qAlpha(pixel)));
        }
        return bytes;
    };
    for (int row = 0; row < image.height(); ++row) {
        const int y = form.topDown ? row : image.height() - 1 - row;
        for (int x = 0; x < image.width();) {
            int count = 1;
            if (form.runs) {
                while (x + count < image.width() && count < 128 && image.pixel(x + count, y) == image.pixel(x, y))
                    ++count;
                out.append(char(0x80 | (count - 1)));
            }
            out.append(pixelBytes(image.pixel(x, y)));
            x += count;
        }
    }
    if (form.footer)
        out += QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 17) + QByteArray(1, '\0');
    return out;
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

// A file of tests/fixtures/pictures: pictures of the kinds that only their own libraries write,
// each 24 x 16 of one colour, besides blue256.jp2 (256 x 256, blue) for an icon's picture and
// offset.j2k (23 x 16, its grid beginning one column before it).
inline QByteArray fixture(const QString& name)
{
    QFile file(testFixturesFolder() + QStringLiteral("/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline constexpr QSize kFixtureSize{24, 16};
inline constexpr QRgb kFixtureColour = 0xFFC83C1E;

// Files of a flat colour in every kind the desktop's readers take (named as their kind's
// extension, in name "p"): made at run time, of the size and colour given, where Qt or the
// tests write the kind, else the fixtures; and a file of a kind no reader here takes.
inline QList<Sample> samples(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QImage white(size, QImage::Format_RGB32);
    white.fill(Qt::white);
    TgaForm bare;
    bare.footer = false;
    bare.runs = true;
    const auto made = [&](const char* name, const QByteArray& bytes, const char* format) {
        return Sample{name, bytes, format, true, size, colour};
    };
    const auto kept = [&](const char* name, const char* fixtureName, const char* format) {
        return Sample{name, fixture(fixtureName), format, true, kFixtureSize, kFixtureColour};
    };
    return {
        made("p.webp", written(image, "webp", 100), "webp"),
        made("p.tif", written(image, "tiff"), "tiff"),
        made("p.ppm", written(image, "ppm"), "ppm"),
        made("p.xpm", written(image, "xpm"), "xpm"),
        made("p.tga", tga(image), "tga"),
        made("bare.tga", tga(image, bare), "tga"),
        made("p.svg", svg(size, colour), "svg"),
        // A picture of one bit a pixel, white, under a name whose last three letters say "bmp".
        {"p.wbmp", written(white, "wbmp"), "wbmp", true, size, qRgb(255, 255, 255)},
        made("p.jfif", encodeJpeg(image, 95), "jpeg"),
        kept("p.heic", "flat.heic", "heif"),
        kept("p.avif", "flat.avif", "avif"),
        kept("p.jxl", "flat.jxl", "jxl"),
        kept("p.jp2", "flat.jp2", "jp2"),
        kept("p.j2k", "flat.j2k", "jp2"),
        {"p.psd", QByteArray("8BPS\0\1", 6) + QByteArray(64, '\0'), "psd", false, size, colour},
    };
}

inline bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
}

}  // namespace picturekinds
