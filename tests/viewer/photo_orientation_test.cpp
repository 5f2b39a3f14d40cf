/*
 * Checks that a JPEG written by a camera held in any of the eight EXIF orientations reaches each
 * listed picture reader of the viewer upright. cameraFile stores the 96 x 64 photo turned or
 * mirrored for an orientation and tags it. isUpright compares what a reader gives against the
 * upright photo scaled to the same size, or against the same part of it. The first test loops all
 * eight orientations through a table of readers. The second opens two such files in the browser
 * and its slideshow.
 */
#include "browser_fixture.h"

#include "platform/picture.h"
#include "support/photo_picture.h"
#include "viewer/picture_prefetch.h"
#include "viewer/scaled_jpeg.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// The photo as it stands, 96 x 64 pixels, and its file as a camera holding it the other way
// writes it.
const QImage upright = photoPicture(QSize(96, 64));

// Quality 92. storedForOrientation gives the pixels as the camera would write them, so only a
// reader that honours the tag gets them back upright.
QByteArray cameraFile(int orientation)
{
    return withExifOrientation(encodeJpeg(storedForOrientation(upright, orientation), 92), orientation);
}

// Whether a picture is the photo upright, at its size (or a part of it, where it stands).
::testing::AssertionResult isUpright(const QImage& image, const QRect& part = QRect())
{
    // A null part means the whole picture. Otherwise the picture must be exactly the part's size,
    // for example 40 x 30 for a 40 x 30 part.
    const QRect area = part.isNull() ? QRect(QPoint(0, 0), image.size()) : part;
    if (image.isNull() || image.size() != area.size())
        return ::testing::AssertionFailure() << "a picture of " << image.width() << " x " << image.height();
    // A whole picture may be any size, so the photo is scaled to it ignoring aspect (48 x 32 for
    // half). A part is cut from the photo unscaled.
    const QImage expected = part.isNull()
                                ? upright.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                : upright.copy(part);
    // A JPEG of a textured photo this small differs by about 5 on average; turned or mirrored,
    // by far more.
    const double mean = pictureDifference(image.convertToFormat(QImage::Format_RGB32), expected).mean;
    // The threshold of 10 lies between the roughly 5 of JPEG loss and the far larger difference of
    // a turned or mirrored photo.
    if (mean < 10.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from the upright photo by " << mean;
}

class PhotoOrientationTest : public BrowserTest {};

}  // namespace

TEST(PhotoOrientation, EveryReaderOfThePictureGivesThePhotoUprightWhateverItsOrientation)
{
    QTemporaryDir dir;
    // half is 48 x 32, half of the photo's 96 x 64 in each direction. fitted asks the album's
    // loader to stretch proportionally into that box.
    const QSize half(48, 32);
    PictureLayout fitted;
    fitted.box = half;
    fitted.stretch = true;
    fitted.proportional = true;
    const struct {
        const char* name;
        std::function<void(const QString& path)> check;
    } readers[] = {
        {"the viewer's loader",
         [](const QString& path) { EXPECT_TRUE(isUpright(pictureFileLoader().LoadPictureFile(path).image)); }},
        {"the viewer's loader for best fit",
         [&](const QString& path) {
             PictureLoadOptions options;
             // jpegCover lets the loader decode smaller, but naturalSize must still report the
             // full 96 x 64.
             options.jpegCover = half;
             const PictureLoadResult result = pictureFileLoader().LoadPictureFile(path, options);
             EXPECT_EQ(result.naturalSize, upright.size());
             EXPECT_TRUE(isUpright(result.image));
         }},
        {"the start frame's part",
         [](const QString& path) {
             // The part is compared with the same rectangle of the upright photo, so its rectangle
             // must be in upright coordinates.
             const ScaledPicture part = readJpegShownPart(path, QSize(40, 30));
             EXPECT_EQ(part.naturalSize, upright.size());
             EXPECT_TRUE(isUpright(part.image, part.part));
         }},
        {"the viewer's decodes ahead",
         [&](const QString& path) {
             // The prefetch is taken back with the same path and size it was requested for. A
             // missing result stops only this reader's check.
             PicturePrefetch prefetch;
             prefetch.prefetch(path, half);
             const std::optional<ScaledPicture> ready = prefetch.take(path, half);
             ASSERT_TRUE(ready);
             EXPECT_TRUE(isUpright(ready->image));
         }},
        {"the slideshow's surface and the manager's thumbnails",
         [&](const QString& path) { EXPECT_TRUE(isUpright(loadPictureScaled(path, half))); }},
        {"the album's pictures",
         [&](const QString& path) {
             // size() gives the natural 96 x 64, while frameToDraw(0, half) draws into the half
             // box. Both that frame and image() must be upright.
             const Picture picture = Picture::loadToShow(path, fitted);
             EXPECT_EQ(picture.size(), upright.size());
             EXPECT_TRUE(isUpright(picture.frameToDraw(0, half)));
             EXPECT_TRUE(isUpright(picture.image()));
         }},
        {"the picture controls and the wizard's samples",
         [](const QString& path) { EXPECT_TRUE(isUpright(Picture::load(path).image())); }},
        {"a PST picture of the file",
         [](const QString& path) {
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::ReadOnly));
             // The JPEG bytes pass through PstTransform with 1234 and are decoded with the same
             // number.
             EXPECT_TRUE(isUpright(decodePstPicture(PstTransform(file.readAll(), 1234), 1234)));
         }},
    };
    // EXIF orientations run from 1 (as stored) to 8. Each orientation gets its own file, so every
    // reader sees every one.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(orientation));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cameraFile(orientation));
        file.close();
        for (const auto& reader : readers) {
            SCOPED_TRACE(testing::Message() << reader.name << ", orientation " << orientation);
            reader.check(path);
        }
    }
}

TEST_F(PhotoOrientationTest, ThePhonesPhotoStandsUprightInTheBrowserAndItsSlideshow)
{
    // Orientations 6 and 8 both swap the stored width and height, so Image1 being 96 x 64 shows
    // the browser turned the picture.
    folder.writeBytes("pics/a.jpg", cameraFile(6));
    folder.writeBytes("pics/b.jpg", cameraFile(8));
    startViewer(folder.filePath("pics/a.jpg"));
    settle();
    EXPECT_EQ(Form27->Image1->size(), upright.size());
    EXPECT_TRUE(isUpright(shown()));
    EXPECT_TRUE(isUpright(onSurface()));

    // The slideshow's next picture reaches its surface upright too.
    Form27->N3->click();
    landed();
    finishTransition();
    Form27->Timer3->fire();
    landed();
    finishTransition();
    EXPECT_TRUE(isUpright(onSurface()));
    // After N18Click, the services must have recorded no error anywhere along the way.
    Form27->N18Click();
    landed();
    EXPECT_TRUE(services->errors().isEmpty());
}
