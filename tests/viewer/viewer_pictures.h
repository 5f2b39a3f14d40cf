#pragma once

#include "platform/jpeg_codec.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

// Small pictures for the viewer's tests.

// A picture of w x h from its pixels, row by row.
inline QImage pictureOf(int w, int h, const QList<QRgb>& pixels)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int i = 0; i < w * h; ++i)
        image.setPixel(i % w, i / w, pixels.value(i));
    return image;
}

// Smooth gradients with some noise, like a photograph: its JPEG is well above 1000 bytes even at
// 64 x 64, and its PTT rows hold both "s" runs and differences of every size.
inline QImage photoLikePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = int((seed >> 16) % 24);
            const bool flat = (x / 8 + y / 8) % 5 == 0;
            image.setPixel(x, y,
                           flat ? qRgb(40, 90, 160)
                                : qRgb((x * 255 / w + noise) % 256, (y * 255 / h) % 256, (x + y + noise * 3) % 256));
        }
    }
    return image;
}

// The bytes of a picture file of the viewer's kinds, chosen by the extension ("jpg", "bmp",
// "ptt", "pst", in any case); the password is used by PST (required) and PTT (optional) files.
inline QByteArray pictureFileBytes(const QString& extension, const QImage& image,
                                   std::optional<qint32> password = std::nullopt)
{
    const QString kind = extension.toLower();
    if (kind == u"jpg")
        return encodeJpeg(image, 90);
    if (kind == u"ptt")
        return encodePttPicture(image, password);
    if (kind == u"pst")
        return encodePstPicture(image, password.value());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A JPEG file cut in the middle of its picture data, as an interrupted copy leaves one.
inline QByteArray cutJpeg(const QByteArray& jpeg)
{
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    return jpeg.left(scan + (jpeg.size() - scan) / 2);
}

// A GIF of one pixel of (0, 0, 200): the toolkit reads GIF pictures but does not write them.
inline QByteArray blueGifPixel()
{
    return QByteArray::fromHex("474946383961010001008000000000c80000002c00000000010001000002024401003b");
}
