// A photo shown no larger than the thumbnail its camera keeps is drawn from that thumbnail; one
// shown larger, or whose thumbnail is of another shape or damaged, is decoded itself. Either way
// the picture's size and its whole pixels are the photo's.
#include "platform/jpeg_codec.h"
#include "platform/picture.h"
#include "platform/picture_orientation.h"
#include "support/photo_picture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage flat(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QString writePhoto(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

PictureLayout stretchedTo(QSize box)
{
    PictureLayout layout;
    layout.box = box;
    layout.stretch = true;
    return layout;
}

bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40
           && qAbs(qBlue(pixel) - colour.blue()) < 40;
}

// A red photo of 800 x 600 with a blue thumbnail: the colour shown says which was decoded.
TEST(ExifThumbnail, APhotoShownNoLargerThanItsThumbnailIsDrawnFromIt)
{
    const QByteArray photo = encodeJpeg(flat(QSize(800, 600), Qt::red), 90);
    const QByteArray thumbnail = encodeJpeg(flat(QSize(160, 120), Qt::blue), 90);
    struct Case {
        const char* name;
        QByteArray thumbnail;
        QSize shown;
        bool fromThumbnail;
    };
    const Case cases[] = {
        {"a slot smaller than the thumbnail", thumbnail, QSize(136, 88), true},
        {"a slot as large as the thumbnail", thumbnail, QSize(160, 120), true},
        {"a slot wider than the thumbnail", thumbnail, QSize(200, 100), false},
        {"a letterboxed thumbnail of another shape", encodeJpeg(flat(QSize(160, 90), Qt::blue), 90), QSize(80, 60),
         false},
        {"a thumbnail 5% wider than the photo", encodeJpeg(flat(QSize(168, 120), Qt::blue), 90), QSize(80, 60), false},
        {"a thumbnail 5% higher than the photo", encodeJpeg(flat(QSize(160, 126), Qt::blue), 90), QSize(80, 60), false},
        {"a thumbnail cut short", thumbnail.left(thumbnail.size() / 2), QSize(136, 88), false},
        {"bytes that are no JPEG", QByteArray(2000, 'x'), QSize(136, 88), false},
        {"no thumbnail", QByteArray(), QSize(136, 88), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writePhoto(dir, QStringLiteral("photo.jpg"),
                                        withExifOrientation(photo, 1, false, c.thumbnail));
        const Picture picture = Picture::loadToShow(path, stretchedTo(c.shown));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(800, 600));
        const QImage shown = picture.frameToDraw(0, c.shown);
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_TRUE(near(shown.pixel(shown.width() / 2, shown.height() / 2), c.fromThumbnail ? Qt::blue : Qt::red));
        const QImage whole = picture.image();
        EXPECT_EQ(whole.size(), QSize(800, 600));
        EXPECT_TRUE(near(whole.pixel(400, 300), Qt::red));
    }
}

// The thumbnail is stored as the photo is, on its side for a phone held upright; it stands
// upright as the photo's orientation says.
TEST(ExifThumbnail, StandsUprightAsThePhotoDoes)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const bool sideways = orientation >= 5;
        const QSize upright = sideways ? QSize(120, 160) : QSize(160, 120);
        const QByteArray thumbnail = encodeJpeg(storedForOrientation(quarteredPicture(upright), orientation), 95);
        const QImage grey = flat(QSize(800, 600), Qt::gray);
        const QByteArray photo = withExifOrientation(encodeJpeg(grey, 90), orientation, orientation % 2 == 0,
                                                     thumbnail);
        const QSize shown = sideways ? QSize(90, 120) : QSize(120, 90);
        const QImage image = decodeJpegThumbnailToCover(photo, shown);
        ASSERT_EQ(image.size(), upright);
        const int w = image.width() - 1, h = image.height() - 1;
        EXPECT_TRUE(near(image.pixel(4, 4), QColor(230, 20, 20)));
        EXPECT_TRUE(near(image.pixel(w - 4, 4), QColor(20, 200, 20)));
        EXPECT_TRUE(near(image.pixel(4, h - 4), QColor(20, 20, 230)));
        EXPECT_TRUE(near(image.pixel(w - 4, h - 4), QColor(240, 230, 20)));
    }
}

// A photo taken sideways keeps its thumbnail sideways too: whether the thumbnail covers the slot
// is judged as both are shown, upright. A red photo of 600 x 800 upright with a blue thumbnail of
// 120 x 160 upright, both stored as 800 x 600 and 160 x 120.
TEST(ExifThumbnail, ASidewaysPhotosThumbnailIsHeldAgainstTheSlotUpright)
{
    struct Case {
        const char* name;
        QSize slot;
        bool fromThumbnail;
    };
    const Case cases[] = {
        {"a slot as high as the thumbnail stands", QSize(100, 150), true},
        {"a slot wider than the thumbnail stands", QSize(140, 100), false},
    };
    QTemporaryDir dir;
    for (int orientation : {6, 8}) {
        const QByteArray thumbnail = encodeJpeg(flat(QSize(160, 120), Qt::blue), 90);
        const QString path = writePhoto(
            dir, QStringLiteral("photo.jpg"),
            withExifOrientation(encodeJpeg(flat(QSize(800, 600), Qt::red), 90), orientation, false, thumbnail));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", orientation " << orientation);
            const Picture picture = Picture::loadToShow(path, stretchedTo(c.slot));
            EXPECT_EQ(picture.size(), QSize(600, 800));
            const QImage shown = picture.frameToDraw(0, c.slot);
            ASSERT_EQ(shown.size(), c.slot);
            EXPECT_TRUE(near(shown.pixel(shown.width() / 2, shown.height() / 2), c.fromThumbnail ? Qt::blue : Qt::red));
        }
    }
}

// The thumbnail's place and length come from the file: where they point outside the EXIF block,
// or the directories loop, there is no thumbnail, and nothing is read beyond the bytes.
TEST(ExifThumbnail, APlaceOrLengthOutsideTheBlockGivesNone)
{
    const QByteArray thumbnail = encodeJpeg(flat(QSize(160, 120), Qt::blue), 90);
    const QByteArray photo = withExifOrientation(encodeJpeg(flat(QSize(80, 60), Qt::red), 90), 1, false, thumbnail);
    ASSERT_EQ(jpegExifThumbnail(photo), thumbnail);
    // The TIFF block begins after the start marker, the segment's marker and length and "Exif".
    constexpr int kTiff = 2 + 4 + 6;
    const auto patched = [&](int at, quint32 value) {
        QByteArray bytes = photo;
        for (int i = 0; i < 4; ++i)
            bytes[kTiff + at + i] = char(value >> (8 * i) & 0xFF);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"the second directory is the first", patched(34, 8)},
        {"the second directory beyond the block", patched(34, 0xFFFFFFF0)},
        {"the thumbnail beyond the block", patched(78, 0x7FFFFFF0)},
        {"a length beyond the block", patched(90, quint32(thumbnail.size() + 1))},
        {"a length that wraps", patched(90, 0xFFFFFFFF)},
        {"the file cut inside the thumbnail", photo.left(kTiff + 98 + 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(jpegExifThumbnail(c.bytes).isEmpty());
    }
}

}  // namespace
