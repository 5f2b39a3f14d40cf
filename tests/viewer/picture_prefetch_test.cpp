#include "viewer/picture_prefetch.h"
#include "support/qt_printers.h"
#include "viewer/decode_gate.h"
#include "viewer/decode_room.h"
#include "viewer/scaled_jpeg.h"
#include "viewer_pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

namespace {

class PicturePrefetchTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    PicturePrefetch prefetch;
    const QImage photo = photoLikePicture(640, 480);
};

TEST_F(PicturePrefetchTest, HandsBackWhatCoversTheRequestOfAnUnchangedFile)
{
    const QString jpg = write("a.jpg", pictureFileBytes("jpg", photo));
    prefetch.prefetch(jpg, QSize(160, 120));
    prefetch.waitForDone();

    const auto quarter = prefetch.take(jpg, QSize(150, 100));
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(quarter->image.size(), QSize(160, 120));
    EXPECT_EQ(quarter->naturalSize, QSize(640, 480));
    EXPECT_FALSE(prefetch.take(jpg, QSize(320, 240)).has_value()) << "too small for a larger place";
    EXPECT_FALSE(prefetch.take(jpg, QSize()).has_value()) << "too small for the whole picture";

    prefetch.prefetch(jpg, QSize());
    const auto whole = prefetch.take(jpg, QSize(320, 240));
    ASSERT_TRUE(whole.has_value()) << "a running decode is waited for";
    EXPECT_EQ(whole->image.size(), QSize(640, 480));

    // The same name with other content is decoded again by the caller.
    write("a.jpg", pictureFileBytes("jpg", photoLikePicture(320, 240)));
    EXPECT_FALSE(prefetch.take(jpg, QSize()).has_value());
}

TEST_F(PicturePrefetchTest, HandsBackThePartAWindowShowsOnlyForThatWindow)
{
    const QString jpg = write("a.jpg", pictureFileBytes("jpg", photo));
    const QImage whole = readJpegToCover(jpg, QSize()).image;
    prefetch.prefetchShown(jpg, QSize(200, 100));
    prefetch.prefetch(jpg, QSize());
    prefetch.waitForDone();

    const auto part = prefetch.takeShown(jpg, QSize(200, 100));
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->naturalSize, QSize(640, 480));
    EXPECT_TRUE(part->part.contains(QRect(220, 190, 200, 100))) << "the middle of the picture";
    EXPECT_EQ(part->image, whole.copy(part->part));

    // Every other use gets the whole picture, decoded beside it; another window never gets
    // the part of the first, nor does a file changed since.
    EXPECT_EQ(prefetch.take(jpg, QSize())->image, whole);
    EXPECT_EQ(prefetch.takeShown(jpg, QSize(300, 100))->image, whole);
    write("a.jpg", pictureFileBytes("jpg", photoLikePicture(320, 240)));
    EXPECT_FALSE(prefetch.takeShown(jpg, QSize(200, 100)).has_value());
}

// Every kind the viewer reads is decoded ahead, by what the file holds; the program's own kinds,
// which may ask for a password, never are, and a file that cannot be shown says why.
TEST_F(PicturePrefetchTest, DecodesEveryKindButTheProgramsOwnAndSaysWhyAFileCannotBeShown)
{
    const QString bmp = write("b.BMP", pictureFileBytes("bmp", photo));
    const QString pst = write("c.pst", pictureFileBytes("pst", photo, 7));
    const QString ptt = write("d.ptt", pictureFileBytes("ptt", photoLikePicture(8, 8)));
    const QString broken = write("e.jpg", "no picture");
    const QString jpeg = write("f.jpeg", pictureFileBytes("jpg", photo));
    const QString missing = dir.filePath("missing.jpg");
    for (const QString& path : {bmp, pst, ptt, broken, jpeg, missing})
        prefetch.prefetch(path, QSize(100, 100));
    prefetch.waitForDone();

    const auto bitmap = prefetch.take(bmp, QSize());
    ASSERT_TRUE(bitmap.has_value()) << "a bitmap is always whole";
    EXPECT_EQ(bitmap->image.size(), photo.size());
    const PicturePrefetch::Outcome reduced = prefetch.outcome(jpeg, QSize(100, 100));
    ASSERT_EQ(reduced.state, PicturePrefetch::Outcome::Decoded) << "a JPEG by what it holds";
    EXPECT_EQ(reduced.picture->image.size(), QSize(160, 120));
    const PicturePrefetch::Outcome failed = prefetch.outcome(broken, QSize(100, 100));
    EXPECT_EQ(failed.state, PicturePrefetch::Outcome::Failed);
    EXPECT_TRUE(failed.error.contains("e.jpg")) << failed.error.toStdString();
    EXPECT_FALSE(prefetch.take(broken, QSize(100, 100)).has_value()) << "its caller reads it and says why";
    for (const QString& path : {pst, ptt, missing})
        EXPECT_EQ(prefetch.outcome(path, QSize(100, 100)).state, PicturePrefetch::Outcome::None) << path.toStdString();
}

// The window asks how far a decode has come and never waits for one: while it runs it is on its
// way, and its landing is said on the window's thread.
TEST_F(PicturePrefetchTest, ADecodeOnItsWayIsSaidAndItsLandingToo)
{
    const QString jpg = write("a.jpg", pictureFileBytes("jpg", photo));
    QSemaphore held;
    setDecodeGate([&](const QString&) { held.acquire(); });
    const auto openGate = qScopeGuard([] { setDecodeGate(nullptr); });
    int landings = 0;
    prefetch.onLanded = [&] { ++landings; };

    prefetch.prefetchFitted(jpg, QSize(200, 200));
    EXPECT_EQ(prefetch.outcomeFitted(jpg, QSize(200, 200)).state, PicturePrefetch::Outcome::Running);
    EXPECT_EQ(prefetch.outcomeShown(jpg, QSize(200, 200)).state, PicturePrefetch::Outcome::None);
    held.release();
    prefetch.waitForDone();
    EXPECT_EQ(landings, 1);
    const PicturePrefetch::Outcome fitted = prefetch.outcomeFitted(jpg, QSize(200, 200));
    ASSERT_EQ(fitted.state, PicturePrefetch::Outcome::Decoded);
    EXPECT_EQ(fitted.picture->image.size(), QSize(200, 150));
}

// A picture decoded whole takes room beside the viewer's other decodes (the picture manager's
// thumbnails): while another decode holds the room it waits, and one dropped meanwhile gives up
// its place without decoding. A JPEG, decoded reduced, takes none.
TEST_F(PicturePrefetchTest, APictureDecodedWholeWaitsForRoomBesideTheViewersOtherDecodes)
{
    const QString bmp = write("b.bmp", pictureFileBytes("bmp", photo));
    const QString jpg = write("c.jpg", pictureFileBytes("jpg", photo));
    DecodeRoom room(640 * 480 * 4);
    PicturePrefetch prefetchInRoom(nullptr, 3, room);
    qint64 everything = 0;  // another decode holds the whole room
    ASSERT_TRUE(room.take(room.line(), everything, [] { return false; }));
    // Given back after a while whatever happens, so that a decode that waits on shows as a
    // failure rather than a hang.
    QSemaphore done;
    auto giveBack = std::async(std::launch::async, [&] {
        done.tryAcquire(1, 5000);
        room.give(everything);
    });

    prefetchInRoom.prefetch(bmp, QSize());
    prefetchInRoom.prefetch(jpg, QSize(160, 120));
    QElapsedTimer waited;
    waited.start();
    while (prefetchInRoom.outcome(jpg, QSize(160, 120)).state == PicturePrefetch::Outcome::Running
           && waited.elapsed() < 4000)
        QThread::msleep(5);
    EXPECT_EQ(prefetchInRoom.outcome(jpg, QSize(160, 120)).state, PicturePrefetch::Outcome::Decoded);
    EXPECT_EQ(prefetchInRoom.outcome(bmp, QSize()).state, PicturePrefetch::Outcome::Running);

    prefetchInRoom.clear();
    prefetchInRoom.waitForDone();
    EXPECT_LT(waited.elapsed(), 4000) << "the dropped decode waited for room";
    done.release();
    giveBack.wait();

    prefetchInRoom.prefetch(bmp, QSize());
    prefetchInRoom.waitForDone();
    EXPECT_EQ(prefetchInRoom.outcome(bmp, QSize()).state, PicturePrefetch::Outcome::Decoded);
}

TEST_F(PicturePrefetchTest, KeepsOnlyTheNewestPictures)
{
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << write(QStringLiteral("%1.bmp").arg(i), pictureFileBytes("bmp", photoLikePicture(8, 8)));
    for (const QString& path : paths)
        prefetch.prefetch(path, QSize());
    EXPECT_FALSE(prefetch.take(paths[0], QSize()).has_value());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(prefetch.take(paths[i], QSize()).has_value()) << i;
}

}  // namespace
