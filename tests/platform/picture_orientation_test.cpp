#include "platform/picture_orientation.h"
#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "platform/jpeg_transform.h"
#include "platform/picture.h"
#include "support/photo_picture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The camera's picture: 64 x 32, whole 16-pixel blocks, so that every turn is lossless.
const QImage upright = photoPicture(QSize(64, 32));

QByteArray cameraFile(int orientation, bool bigEndian = false, const QImage& picture = upright)
{
    return withExifOrientation(encodeJpeg(storedForOrientation(picture, orientation), 92), orientation, bigEndian);
}

// The picture a file holds as stored, its orientation not applied.
QImage storedPixels(const QByteArray& jpeg)
{
    return decodeJpeg(withUprightOrientation(jpeg, jpegExifOrientation(jpeg)));
}

// The stored picture stood upright as the orientation's meaning says, pixel for pixel.
QImage uprightByDefinition(const QImage& stored, int orientation)
{
    const bool sideways = orientation >= 5;
    QImage image(sideways ? stored.height() : stored.width(), sideways ? stored.width() : stored.height(),
                 QImage::Format_RGB32);
    // storedForOrientation takes each upright pixel from the stored one it came from; asking it
    // where every pixel of a picture of distinct pixels went gives the way back.
    QImage numbered(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < numbered.height(); ++y) {
        for (int x = 0; x < numbered.width(); ++x)
            numbered.setPixel(x, y, 0xFF000000u | quint32(y * numbered.width() + x));
    }
    const QImage whence = storedForOrientation(numbered, orientation);
    for (int y = 0; y < whence.height(); ++y) {
        for (int x = 0; x < whence.width(); ++x) {
            const int at = int(whence.pixel(x, y) & 0xFFFFFF);
            image.setPixel(at % image.width(), at / image.width(), stored.pixel(x, y));
        }
    }
    return image;
}

// A PNG file with an EXIF chunk after its header chunk, holding the same block a camera's JPEG
// holds.
QByteArray pngWithOrientation(const QImage& stored, int orientation)
{
    const QByteArray png = pictureFileOf(stored, "PNG");
    const QByteArray exifJpeg = withExifOrientation(QByteArray("\xFF\xD8", 2), orientation);
    const QByteArray tiff = exifJpeg.mid(2 + 4 + 6);
    QByteArray chunk;
    const auto be32 = [&chunk](quint32 v) {
        for (int shift : {24, 16, 8, 0})
            chunk.append(char(v >> shift & 0xFF));
    };
    be32(quint32(tiff.size()));
    const QByteArray typed = "eXIf" + tiff;
    chunk.append(typed);
    be32(pngChunkCheck(typed));
    const qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

}  // namespace

TEST(PictureOrientation, EveryOrientationDecodesUprightInBothByteOrders)
{
    for (const bool bigEndian : {false, true}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (bigEndian ? " MM" : " II"));
            const QByteArray jpeg = cameraFile(orientation, bigEndian);
            EXPECT_EQ(jpegExifOrientation(jpeg).value, orientation);
            EXPECT_EQ(jpegImageSize(jpeg), upright.size());

            const QImage expected = uprightByDefinition(storedPixels(jpeg), orientation);
            const QImage decoded = decodeJpeg(jpeg);
            EXPECT_EQ(decoded, expected) << "the stored pixels, turned and mirrored as the tag says";
            // A JPEG of a textured picture this small differs by about 5 on average; turned or
            // mirrored wrongly, by far more.
            EXPECT_LT(pictureDifference(decoded, upright).mean, 8.0) << "the camera's picture, upright";
            EXPECT_EQ(decodeJpeg(jpeg, 4).size(), QSize(16, 8));

            // A part is asked for and given in the upright picture.
            const JpegArea part = decodeJpegArea(jpeg, QRect(10, 5, 20, 12));
            EXPECT_TRUE(part.area.contains(QRect(10, 5, 20, 12)));
            EXPECT_EQ(part.image, decoded.copy(part.area));
        }
    }
}

TEST(PictureOrientation, DamagedOrHostileExifBlocksReadAsUprightWithinTheirBytes)
{
    // The block of cameraFile: the segment at 2, the TIFF header at 12, its directory at 20, the
    // orientation's entry at 34 and its value at 42.
    const QByteArray good = cameraFile(6);
    ASSERT_EQ(jpegExifOrientation(good).offset, 42);
    const auto patched = [&](qsizetype at, QByteArray bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"directory beyond the block", patched(16, QByteArray("\xFF\xFF\xFF\x7F", 4))},
        {"directory at the header itself", patched(16, QByteArray("\0\0\0\0", 4))},
        {"block ends inside the orientation", patched(4, QByteArray("\0\x28", 2))},
        {"orientation of another type", patched(36, QByteArray("\x04\0", 2))},
        {"orientation of two values", patched(38, QByteArray("\x02\0", 2))},
        {"orientation 9", patched(42, QByteArray("\x09\0", 2))},
        {"orientation 0", patched(42, QByteArray("\0\0", 2))},
        {"no byte order", patched(12, "XX")},
        {"no TIFF mark", patched(14, QByteArray("\x2B\0", 2))},
        {"segment longer than the file", good.left(30)},
        {"segment length below its own", patched(4, QByteArray("\0\x01", 2))},
        {"no EXIF heading", patched(6, "Exit")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jpegExifOrientation(c.bytes).value, 1);
        try {
            EXPECT_EQ(decodeJpeg(c.bytes).size(), QSize(32, 64)) << "shown as stored";
        } catch (const PlatformError&) {
            // A file cut inside its EXIF block is no whole JPEG.
        }
    }
    // A directory claiming entries beyond the block is read as far as the block goes.
    EXPECT_EQ(jpegExifOrientation(patched(20, QByteArray("\xFF\xFF", 2))).value, 6);
}

TEST(PictureOrientation, APngWithAnExifOrientationLoadsUpright)
{
    QTemporaryDir dir;
    for (int orientation : {1, 6, 3, 5}) {
        SCOPED_TRACE(orientation);
        const QString path = dir.filePath(QStringLiteral("photo%1.png").arg(orientation));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngWithOrientation(storedForOrientation(upright, orientation), orientation));
        file.close();
        EXPECT_EQ(Picture::load(path).image(), upright.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PictureOrientation, TurningAJpegLosslesslyStandsItUprightKeepsItsExifAndLosesNothing)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (int turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", turns " << turns);
            const QByteArray jpeg = cameraFile(orientation);
            const std::optional<QByteArray> turned = turnJpegLosslessly(jpeg, turns);
            ASSERT_TRUE(turned);
            const ExifOrientation exif = jpegExifOrientation(*turned);
            EXPECT_EQ(exif.value, 1) << "the orientation reset, as the pixels now stand upright";
            EXPECT_GE(exif.offset, 0) << "the EXIF block kept";
            EXPECT_TRUE(turned->contains("Morphalux Camera")) << "with its other tags";
            const QImage expected = decodeJpeg(jpeg).transformed(QTransform().rotate(90 * turns));
            // The decoder rounds a turned block's pixels a little differently; encoded anew, the
            // picture would differ by about 5 on average.
            const PictureDifference difference = pictureDifference(decodeJpeg(*turned), expected);
            EXPECT_LE(difference.largest, 3) << "the picture turned, not encoded anew";
            EXPECT_LT(difference.mean, 0.5);
        }
    }

    // Four quarter turns give back the very blocks of the file, so the very pixels.
    QByteArray jpeg = cameraFile(1);
    for (int i = 0; i < 4; ++i)
        jpeg = turnJpegLosslessly(jpeg, 1).value();
    EXPECT_EQ(decodeJpeg(jpeg), decodeJpeg(cameraFile(1)));

    // Blocks cut by the edge cannot move; neither can what is no JPEG.
    const QByteArray ragged = encodeJpeg(photoPicture(QSize(70, 30)));
    EXPECT_FALSE(turnJpegLosslessly(ragged, 1));
    EXPECT_TRUE(turnJpegLosslessly(ragged, 0)) << "no move at all is always lossless";
    EXPECT_FALSE(turnJpegLosslessly(QByteArray("GIF89a...."), 1));
    EXPECT_FALSE(turnJpegLosslessly(QByteArray(), 1));
}

TEST(PictureOrientation, APictureEncodedAnewKeepsTheExifBlockOfItsFileUpright)
{
    const QByteArray source = cameraFile(6);
    const QByteArray encoded = withExifBlockOf(encodeJpeg(photoPicture(QSize(30, 70))), source);
    EXPECT_EQ(jpegExifOrientation(encoded).value, 1);
    EXPECT_TRUE(encoded.contains("Morphalux Camera"));
    EXPECT_EQ(decodeJpeg(encoded).size(), QSize(30, 70));
    const QByteArray plain = encodeJpeg(upright);
    EXPECT_EQ(withExifBlockOf(plain, plain), plain) << "nothing to keep";
}
