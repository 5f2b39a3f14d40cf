/*
 * Checks the PST picture format, which these tests show to be a JPEG whose bytes 1 to 1000 are
 * XORed with the low byte of a numeric password. PstTransform applies that scramble and also
 * undoes it. encodePstPicture and decodePstPicture work in memory, while ReadPstPicture and
 * WritePstPicture go through files. A wrong password gives a null image, but data of 1000 bytes or
 * less, or a cut JPEG under the right password, throws PlatformError.
 */
#include "viewer/pst_picture.h"
#include "viewer_pictures.h"

#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint32 password = 975310;  // low byte 0xCE

// Gives an empty array when the file cannot be opened, so a missing file fails the comparisons it
// feeds instead of throwing.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PstTransform, ScramblesBytesOneToThousandOnlyAndUndoesItself)
{
    const QByteArray jpeg = encodeJpeg(photoLikePicture(64, 64), 90);
    ASSERT_GT(jpeg.size(), 1100);
    const QByteArray pst = PstTransform(jpeg, password);

    EXPECT_EQ(pst[0], jpeg[0]);
    for (qsizetype i = 1; i <= 1000; ++i)
        ASSERT_EQ(quint8(pst[i] ^ jpeg[i]), 0xCE) << "byte " << i;
    EXPECT_EQ(pst.mid(1001), jpeg.mid(1001));
    EXPECT_EQ(PstTransform(pst, password), jpeg);
    // Input shorter than 1001 bytes is scrambled as far as it goes: "ab" keeps 'a', and only 'b'
    // is XORed.
    EXPECT_EQ(PstTransform("ab", password), QByteArray("a") + char('b' ^ 0xCE));
}

TEST(PstReader, OpensWithEveryPasswordOfTheSameLowByteOnly)
{
    const QImage image = photoLikePicture(64, 48);
    const QByteArray pst = encodePstPicture(image, password);
    const QImage opened = decodePstPicture(pst, password);
    ASSERT_EQ(opened.size(), image.size());
    EXPECT_EQ(opened, decodeJpeg(PstTransform(pst, password)));

    // Each of these differs from the password by a multiple of 256; -(256 * 3) + 0xCE is -562,
    // whose two's-complement low byte is also 0xCE.
    for (const qint32 same : {password + 256, password - 256 * 1000, -(256 * 3) + 0xCE})
        EXPECT_EQ(decodePstPicture(pst, same), opened) << same;
    // A different low byte gives a null image rather than an exception, so a caller can tell a
    // wrong password from broken data.
    for (const qint32 other : {password + 1, 0, 123456})
        EXPECT_TRUE(decodePstPicture(pst, other).isNull()) << other;
}

TEST(PstReader, DataOfThousandBytesOrLessCannotBeRead)
{
    const QByteArray jpeg = encodeJpeg(photoLikePicture(64, 64), 90);
    // Sizes 0, 1 and 1000 all sit at or under the 1000-byte limit, so each must throw.
    for (const qsizetype size : {0, 1, 1000})
        EXPECT_THROW(decodePstPicture(PstTransform(jpeg.left(size), password), password), PlatformError) << size;
    // From 1001 bytes on, data that is no JPEG is a wrong password, not an error.
    EXPECT_TRUE(decodePstPicture(QByteArray(1001, 'x'), password).isNull());

    QTemporaryDir dir;
    QFile file(dir.filePath("short.pst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PstTransform(jpeg.left(1000), password));
    file.close();
    // The file reader keeps the same 1000-byte limit, and a file that cannot be opened throws as
    // well.
    EXPECT_THROW(ReadPstPicture(file.fileName(), password), PlatformError);
    EXPECT_THROW(ReadPstPicture(dir.filePath("missing.pst"), password), PlatformError);
}

// A PST file over 1000 bytes whose JPEG is cut short is an incomplete picture when the password
// fits, and still a wrong password when it does not.
TEST(PstReader, ACutJpegIsAnIncompletePictureNotAWrongPassword)
{
    const QByteArray pst = encodePstPicture(photoLikePicture(64, 64), password);
    ASSERT_GT(pst.size(), 1200);
    for (const qsizetype size : {qsizetype(1001), (1001 + pst.size()) / 2, pst.size() - 100}) {
        SCOPED_TRACE(size);
        const QByteArray cut = pst.left(size);
        try {
            decodePstPicture(cut, password);
            ADD_FAILURE() << "a cut picture was shown";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("JPEG 图片不完整"));
        }
        // With the wrong low byte, the same cut data still reads as a wrong password: the image is
        // null and nothing is thrown.
        EXPECT_TRUE(decodePstPicture(cut, password + 1).isNull());
    }

    QTemporaryDir dir;
    QFile file(dir.filePath("cut.pst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pst.left(pst.size() - 100));
    file.close();
    try {
        ReadPstPicture(file.fileName(), password);
        ADD_FAILURE() << "a cut picture was shown";
    } catch (const PlatformError& error) {
        // The file reader wraps the decoder's message in one that names the file.
        EXPECT_EQ(error.message(), QStringLiteral("无法打开图片“%1”：JPEG 图片不完整").arg(file.fileName()));
    }
}

TEST(PstWriter, WritesAtomicallyAndRefusesTinyPicturesWithoutLosingTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.pst");
    const QImage image = photoLikePicture(64, 48);
    WritePstPicture(image, path, password);
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(decodeJpeg(PstTransform(written, password)).size(), image.size());
    EXPECT_EQ(ReadPstPicture(path, password), decodePstPicture(written, password));

    QImage tiny(4, 4, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    // The tiny white picture encodes to a JPEG under 1001 bytes, so the writer must refuse it.
    ASSERT_LT(encodeJpeg(tiny, 90).size(), 1001);
    EXPECT_THROW(WritePstPicture(tiny, path, password), PlatformError);
    EXPECT_EQ(fileBytes(path), written);
    EXPECT_THROW(WritePstPicture(tiny, dir.filePath("new.pst"), password), PlatformError);
    // Hidden files are listed too, so a temporary file left behind by either refused write would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.pst"});
}

}  // namespace
