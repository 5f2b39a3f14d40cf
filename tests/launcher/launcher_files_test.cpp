// What the launcher reads before the program has loaded: the display mode in the settings store
// and the picture, both only when plain, and never waiting on a pipe.
#include "launcher/frame_picture.h"
#include "launcher/viewer_mode_setting.h"
#include "support/photo_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

TEST(LauncherSettings, TheModeIsReadOnlyWhenPlain)
{
    // Zero, a missing key, an empty store and CRLF line ends all give OwnSize, and any other
    // eight-digit dword gives BestFit. A string value, seven digits or a non-hex digit give
    // Unknown. Repeated values that agree on zero or non-zero give that mode, while ones that
    // disagree give Unknown.
    const struct {
        const char* store;
        ViewerMode mode;
    } cases[] = {
        {"", ViewerMode::OwnSize},
        {"; Morphalux settings\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"play\"=dword:00000001\n",
         ViewerMode::OwnSize},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000000\n", ViewerMode::OwnSize},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\r\n\"picshowpic\"=dword:00000000\r\n",
         ViewerMode::OwnSize},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000001\n", ViewerMode::BestFit},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:ffffffff\n", ViewerMode::BestFit},
        // Value names are matched without regard to case.
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"PicShowPic\"=dword:00000001\n", ViewerMode::BestFit},
        {"\"picshowpic\"=dword:00000001\n\"picshowpic\"=dword:00000002", ViewerMode::BestFit},
        // Not read plainly: the program decides.
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=\"0\"\n", ViewerMode::Unknown},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:0000000\n", ViewerMode::Unknown},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:0000000g\n", ViewerMode::Unknown},
        {"\"picshowpic\"=dword:00000000\n\"picshowpic\"=dword:00000001", ViewerMode::Unknown},
    };
    // The enum is compared as int, so a mismatch prints as a number.
    for (const auto& c : cases)
        EXPECT_EQ(int(viewerModeOf(c.store)), int(c.mode)) << c.store;
}

TEST(LauncherSettings, AMissingStoreSetsNothingAndAStoreThatIsNoFileIsNotRead)
{
    QTemporaryDir dir;
    const std::string missing = QDir(dir.path()).filePath("missing/registry").toStdString();
    // A store whose folder does not exist is read as having no setting, which means OwnSize.
    EXPECT_EQ(storedViewerMode(missing), ViewerMode::OwnSize);
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/registry"));
    // A folder in the store's place gives Unknown rather than OwnSize.
    EXPECT_EQ(storedViewerMode(QDir(dir.path()).filePath("folder/registry").toStdString()), ViewerMode::Unknown);
    // A pipe in its place is not waited on.
    const std::string pipe = QDir(dir.path()).filePath("registry").toStdString();
    // Opening a FIFO for reading with no writer would block, so Unknown here shows it was refused
    // rather than waited on.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(storedViewerMode(pipe), ViewerMode::Unknown);
    // An empty path is Unknown, not treated as a missing store.
    EXPECT_EQ(storedViewerMode(""), ViewerMode::Unknown);
}

TEST(LauncherSettings, TheStoreLiesInTheUsersConfigFolder)
{
    // The caller's HOME and XDG_CONFIG_HOME are saved and put back at the end, so later tests see
    // the environment unchanged.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    qputenv("XDG_CONFIG_HOME", "/tmp/config");
    // An absolute XDG_CONFIG_HOME is used as the config folder.
    EXPECT_EQ(settingsStoreFile(), "/tmp/config/morphalux/registry");
    // A relative config folder is no config folder.
    qputenv("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(settingsStoreFile(), "/home/someone/.config/morphalux/registry");
    // Unset, the folder falls back to HOME/.config, the same as with a relative value.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsStoreFile(), "/home/someone/.config/morphalux/registry");
    qputenv("HOME", home);
    // isNull tells an unset variable apart from one set to empty, so an unset variable is unset
    // again rather than set to empty.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

class LauncherPicture : public ::testing::Test {
protected:
    // Fills a picture with one colour in RGB32 and converts it to the requested format, so every
    // kind starts from the same pixels; Indexed8 and Mono give the palette and two-colour PNGs.
    QImage flat(QSize size, QImage::Format format = QImage::Format_RGB32) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(0xffc83c28);
        return image.convertToFormat(format);
    }

    // Overwrites any file of that name and returns its path. The QFile closes at scope end, so the
    // bytes are on disk before the path is read.
    std::string write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(dir_.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }

    QTemporaryDir dir_;
};

// A PNG's bytes with a chunk put before its pixels.
QByteArray withPngChunk(QByteArray png, const QByteArray& type, const QByteArray& data)
{
    // A chunk is a 4-byte big-endian length, the 4-byte type, the data, and a 4-byte big-endian
    // check over type and data.
    QByteArray chunk;
    const quint32 length = quint32(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char(length >> shift));
    chunk += type + data;
    const quint32 check = pngChunkCheck(type + data);
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char(check >> shift));
    // indexOf finds the first IDAT type; stepping back 4 bytes reaches its length field, so the
    // new chunk goes in whole before the first pixel chunk. The PNG must contain IDAT.
    png.insert(png.indexOf("IDAT") - 4, chunk);
    return png;
}

TEST_F(LauncherPicture, TheHeadGivesTheKindTheUprightSizeAndTheOrientation)
{
    const QByteArray jpeg = pictureFileOf(flat(QSize(40, 30)), "JPEG");
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;
        FrameKind kind;
        PixelSize upright;
        int orientation;
    } cases[] = {
        {"a JPEG", "a b.JPG", jpeg, FrameKind::Jpeg, {40, 30}, 1},
        {"a JPEG named .jpeg", "picture.jpeg", jpeg, FrameKind::Jpeg, {40, 30}, 1},
        {"a camera's photo on its side", "side.jpg", withExifOrientation(jpeg, 6), FrameKind::Jpeg, {30, 40}, 6},
        {"a grey JPEG",
         "grey.jpg",
         pictureFileOf(flat(QSize(8, 8), QImage::Format_Grayscale8), "JPEG"),
         FrameKind::Jpeg,
         {8, 8},
         1},
        {"a PNG", "picture.png", pictureFileOf(flat(QSize(40, 30)), "PNG"), FrameKind::Png, {40, 30}, 1},
        {"a palette PNG",
         "palette.png",
         pictureFileOf(flat(QSize(40, 30), QImage::Format_Indexed8), "PNG"),
         FrameKind::Png,
         {40, 30},
         1},
        {"a two-colour PNG",
         "mono.png",
         pictureFileOf(flat(QSize(40, 30), QImage::Format_Mono), "PNG"),
         FrameKind::Png,
         {40, 30},
         1},
        {"a WebP", "picture.webp", pictureFileOf(flat(QSize(40, 30)), "WEBP"), FrameKind::Webp, {40, 30}, 1},
    };
    for (const auto& c : cases) {
        const FrameHead head = readFrameHead(write(c.name, c.bytes));
        ASSERT_FALSE(head.empty()) << c.what;
        EXPECT_EQ(int(head.kind), int(c.kind)) << c.what;
        // upright() is the size as displayed: orientation 6 turns the 40x30 JPEG on its side, so
        // it becomes 30x40.
        EXPECT_EQ(head.upright(), c.upright) << c.what;
        EXPECT_EQ(head.orientation, c.orientation) << c.what;
    }
}

TEST_F(LauncherPicture, AnythingThatTheProgramCouldShowOtherwiseIsLeftToIt)
{
    const QByteArray jpeg = pictureFileOf(flat(QSize(40, 30)), "JPEG");
    const QByteArray png = pictureFileOf(flat(QSize(40, 30)), "PNG");
    QImage translucent = flat(QSize(40, 30), QImage::Format_ARGB32);
    // One half-transparent pixel is enough to make the picture one with alpha.
    translucent.setPixel(0, 0, 0x80ff0000);
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;
    } cases[] = {
        {"a JPEG cut in its head", "cut.jpg", jpeg.left(100)},
        {"PNG bytes named .jpg", "png.jpg", png},
        {"JPEG bytes named .png", "jpeg.png", jpeg},
        {"a PNG with alpha", "alpha.png", pictureFileOf(translucent, "PNG")},
        {"a PNG with a transparent colour", "transparent.png", withPngChunk(png, "tRNS", QByteArray(6, '\0'))},
        {"a PNG of 16 bits a channel", "deep.png", pictureFileOf(flat(QSize(40, 30), QImage::Format_RGBX64), "PNG")},
        {"a PNG with an EXIF block", "exif.png",
         withPngChunk(png, "eXIf", QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\0", 14))},
        {"a WebP with alpha", "alpha.webp", pictureFileOf(translucent, "WEBP")},
        {"empty", "empty.jpg", QByteArray()},
        {"a kind the frame does not show", "picture.bmp", pictureFileOf(flat(QSize(40, 30)), "BMP")},
        {"no name after the dot", "picture.", jpeg},
    };
    // Each must give an empty head, leaving the picture for the program to show.
    for (const auto& c : cases)
        EXPECT_TRUE(readFrameHead(write(c.name, c.bytes)).empty()) << c.what;
    // A file that does not exist gives an empty head too.
    EXPECT_TRUE(readFrameHead(QDir(dir_.path()).filePath("missing.jpg").toStdString()).empty());
}

TEST_F(LauncherPicture, APipeOrAFolderNamedLikeAPictureIsNotRead)
{
    const QString pipe = QDir(dir_.path()).filePath("pipe.jpg");
    // A FIFO with a picture's name would block a read; the empty head shows that the kind of file
    // is checked, not only the name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(readFrameHead(pipe.toStdString()).empty());
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.png"));
    EXPECT_TRUE(readFrameHead(QDir(dir_.path()).filePath("folder.png").toStdString()).empty());
}

TEST_F(LauncherPicture, APictureThatDoesNotDecodePlainlyGivesNoFrame)
{
    const QByteArray jpeg = pictureFileOf(photoPicture(QSize(64, 48)), "JPEG");
    const std::string path = write("photo.jpg", jpeg);
    const FrameHead head = readFrameHead(path);
    ASSERT_FALSE(head.empty());
    // Decoding with the head just read succeeds, showing that the empty results below come from
    // the changes to the file and not from the picture.
    EXPECT_FALSE(decodeFrame(path, head, {100, 100}, false).empty());
    // Cut short after its head was read, or replaced by another picture.
    write("photo.jpg", jpeg.left(jpeg.size() - 200));
    // The head passed in was read before the file was cut, so the decode must recheck the file
    // rather than rely on the head.
    EXPECT_TRUE(decodeFrame(path, head, {100, 100}, false).empty());
    // Same name, but the sizes are swapped to 48x64, so the file no longer matches the head.
    write("photo.jpg", pictureFileOf(photoPicture(QSize(48, 64)), "JPEG"));
    EXPECT_TRUE(decodeFrame(path, head, {100, 100}, false).empty());
    // A progressive picture of scans without end (its decode would take minutes).
    const std::string scans = write("scans.jpg", jpegWithScanRepeated(photoPicture(QSize(64, 48)), 200000));
    const FrameHead scansHead = readFrameHead(scans);
    ASSERT_FALSE(scansHead.empty());
    // Although its head reads fine, the decode gives up and returns an empty frame.
    EXPECT_TRUE(decodeFrame(scans, scansHead, {100, 100}, false).empty());
}

}  // namespace
