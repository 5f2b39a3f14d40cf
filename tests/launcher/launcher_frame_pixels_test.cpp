// The launcher's frame is the viewer's own first picture, pixel for pixel: the viewer then shows it
// without the picture changing or moving.
#include "launcher/frame_picture.h"
#include "platform/fitted_image.h"
#include "platform/picture.h"
#include "support/photo_picture.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_kind.h"
#include "viewer/scaled_jpeg.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both screens are 160 by 120, so the 100 by 70 pictures fit whole, and the 300 by 200 ones are
// either scaled down (best fit) or cut to the monitor (own size).
constexpr QSize kMonitor(160, 120);

// The monitor as the viewer's first picture shows it: the picture where loadBrowserPicture puts
// it, on black.
QImage viewerScreen(const QString& path, bool bestFit)
{
    // Filling with black first leaves the margins around a smaller picture the same colour as the
    // black the launcher's screen gets, so whole screens can be compared.
    QImage screen(kMonitor, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    const bool jpeg = pictureKindOfFile(path) == PictureKind::Jpg;
    if (bestFit) {
        ScaledPicture picture;
        if (jpeg) {
            // In best fit, JPEGs come already fitted from the reader, while every other kind is
            // decoded, then scaled to the size bestFitLayout draws for its natural size.
            picture = readJpegFitted(path, kMonitor);
        } else {
            const OtherPicture other = loadOtherPicture(path, kMonitor);
            picture.naturalSize = other.naturalSize;
            picture.image = fittedImage(other.image, bestFitLayout(kMonitor).drawnSize(other.naturalSize));
        }
        painter.drawImage(bestFitLayout(kMonitor).drawnRect(picture.naturalSize, true).topLeft(), picture.image);
        return screen;
    }
    // At its own size, a non-JPEG gets an invalid natural size and an empty part, so it is centred
    // by its decoded size and drawn whole.
    const ScaledPicture picture = jpeg ? readJpegShownPart(path, kMonitor)
                                       : ScaledPicture{loadOtherPicture(path, QSize()).image, QSize(), QRect()};
    // A JPEG's image holds only `part` of a picture of naturalSize, so centring uses the whole
    // picture's size and the part's top-left then moves the piece to where it lies in that
    // picture.
    const QSize own = picture.naturalSize.isValid() ? picture.naturalSize : picture.image.size();
    const QPoint at(centredIn(kMonitor.width(), own.width()), centredIn(kMonitor.height(), own.height()));
    painter.drawImage(at + picture.part.topLeft(), picture.image);
    return screen;
}

// The monitor as the launcher's frame shows it; a null picture when it shows none.
QImage launcherScreen(const QString& path, bool bestFit)
{
    // encodeName gives the path in the local file-name encoding that the std::string API reads.
    const std::string file = QFile::encodeName(path).toStdString();
    const FrameHead head = readFrameHead(file);
    if (head.empty())
        return {};
    Frame frame = decodeFrame(file, head, {kMonitor.width(), kMonitor.height()}, bestFit);
    if (frame.empty())
        return {};
    // The QImage wraps frame's bytes without copying, as rows of width times 4 bytes, so it is
    // only valid while frame lives; it is drawn before the function returns.
    const QImage pixels(frame.pixels.bytes.data(), frame.at.width, frame.at.height, frame.at.width * 4,
                        QImage::Format_RGB32);
    QImage screen(kMonitor, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter(&screen).drawImage(frame.at.x, frame.at.y, pixels);
    return screen;
}

QByteArray withGamma(QByteArray png)
{
    // The chunk is laid out as a 4-byte length, the type name, the data and then the check value,
    // appended most significant byte first.
    const QByteArray data("\0\0\xb1\x8f", 4);
    QByteArray chunk("\0\0\0\x04gAMA", 8);
    chunk += data;
    const quint32 check = pngChunkCheck("gAMA" + data);
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char(check >> shift));
    // The four bytes before "IDAT" are that chunk's length, so the new chunk goes in front of the
    // whole IDAT chunk.
    png.insert(png.indexOf("IDAT") - 4, chunk);
    return png;
}

QByteArray losslessWebp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "WEBP");
    // Quality 100 asks Qt's WebP writer for a lossless file, unlike the lossy files that
    // pictureFileOf writes.
    writer.setQuality(100);
    writer.write(image);
    return bytes;
}

TEST(LauncherFramePixels, AreTheViewersOwnAtItsOwnSizeAndInBestFit)
{
    QTemporaryDir dir;
    const QImage small = photoPicture(QSize(100, 70));
    const QImage large = photoPicture(QSize(300, 200));
    // The JPEG is tagged Adobe RGB and the PNG sRGB, so colour-space handling must give the same
    // pixels in both programs.
    QImage profiled = small;
    profiled.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    QImage srgb = small;
    srgb.setColorSpace(QColorSpace(QColorSpace::SRgb));
    struct Picture {
        QString name;
        QByteArray bytes;
    };
    std::vector<Picture> pictures = {
        {"small.jpg", pictureFileOf(small, "JPEG")},
        {"large.jpg", pictureFileOf(large, "JPEG")},
        {"profile.jpg", pictureFileOf(profiled, "JPEG")},
        {"small.png", pictureFileOf(small, "PNG")},
        {"large.png", pictureFileOf(large, "PNG")},
        {"gamma.png", withGamma(pictureFileOf(small, "PNG"))},
        {"profile.png", pictureFileOf(srgb, "PNG")},
        {"palette.png", pictureFileOf(small.convertToFormat(QImage::Format_Indexed8), "PNG")},
        {"grey.png", pictureFileOf(small.convertToFormat(QImage::Format_Grayscale8), "PNG")},
        {"two-colour.png", pictureFileOf(small.convertToFormat(QImage::Format_Mono), "PNG")},
        {"lossy.webp", pictureFileOf(small, "WEBP")},
        {"large.webp", pictureFileOf(large, "WEBP")},
        // Its part at the monitor's centre starts at an odd column and row.
        {"odd.webp", pictureFileOf(photoPicture(QSize(302, 202)), "WEBP")},
        {"lossless.webp", losslessWebp(large)},
    };
    // A camera's photo in each orientation, small and larger than the monitor.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // The file name carries the width (100 or 300), so the small and large photo of one
        // orientation don't overwrite each other.
        for (const QImage& upright : {small, large}) {
            pictures.push_back(
                {QStringLiteral("turned%1-%2.jpg").arg(orientation).arg(upright.width()),
                 withExifOrientation(pictureFileOf(storedForOrientation(upright, orientation), "JPEG"), orientation)});
        }
    }
    // This makes 14 files plus 16 turned photos, each compared at its own size and in best fit: 60
    // comparisons.
    for (const Picture& picture : pictures) {
        const QString path = QDir(dir.path()).filePath(picture.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture.bytes);
        file.close();
        for (const bool bestFit : {false, true}) {
            const QImage frame = launcherScreen(path, bestFit);
            // A null frame means the launcher shows nothing for this file; asserting first keeps a
            // null image out of the comparison below.
            ASSERT_FALSE(frame.isNull()) << picture.name.toStdString() << (bestFit ? " in best fit" : "");
            // QImage equality needs the same size, format and every pixel, so any difference in
            // colour, rounding or placement fails.
            EXPECT_EQ(frame, viewerScreen(path, bestFit))
                << picture.name.toStdString() << (bestFit ? " in best fit" : "");
        }
    }
}

}  // namespace
