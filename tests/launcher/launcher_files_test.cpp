// What the launcher reads before the program has loaded: the display mode in the settings store
// and the picture, both only when plain, and never waiting on a pipe.
#include "launcher/own_size_setting.h"
#include "launcher/small_jpeg.h"
#include "support/photo_picture.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

TEST(LauncherSettings, OnlyAPlainOwnSizeOrNoModeAtAllCountsAsOwnSize)
{
    const struct {
        const char* store;
        bool ownSize;
    } cases[] = {
        {"", true},
        {"; Morphalux settings\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"play\"=dword:00000001\n",
         true},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000000\n", true},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\r\n\"picshowpic\"=dword:00000000\r\n", true},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000001\n", false},
        // Value names are matched without regard to case.
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"PicShowPic\"=dword:00000001\n", false},
        // Not read plainly: the program decides.
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=\"0\"\n", false},
        {"[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:0000000\n", false},
        {"\"picshowpic\"=dword:00000000\n\"picshowpic\"=dword:00000001", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showsOwnSize(c.store), c.ownSize) << c.store;
}

TEST(LauncherSettings, AMissingStoreSetsNothingAndAStoreThatIsNoFileCountsAsAnotherMode)
{
    QTemporaryDir dir;
    const std::string missing = QDir(dir.path()).filePath("missing/registry").toStdString();
    EXPECT_TRUE(storeShowsOwnSize(missing));
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/registry"));
    EXPECT_FALSE(storeShowsOwnSize(QDir(dir.path()).filePath("folder/registry").toStdString()));
    // A pipe in its place is not waited on.
    const std::string pipe = QDir(dir.path()).filePath("registry").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(storeShowsOwnSize(pipe));
    EXPECT_FALSE(storeShowsOwnSize(""));
}

TEST(LauncherSettings, TheStoreLiesInTheUsersConfigFolder)
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    qputenv("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(settingsStoreFile(), "/tmp/config/morphalux/registry");
    // A relative config folder is no config folder.
    qputenv("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(settingsStoreFile(), "/home/someone/.config/morphalux/registry");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsStoreFile(), "/home/someone/.config/morphalux/registry");
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

class LauncherJpeg : public ::testing::Test {
protected:
    static constexpr QRgb kColour = 0xffc83c28;

    QImage flat(QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(kColour);
        return image;
    }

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

TEST_F(LauncherJpeg, APlainPictureThatFitsTheBoxIsDecodedWhole)
{
    const SmallJpeg jpeg = readSmallJpeg(write("a b.JPG", pictureFileOf(flat(QSize(40, 30)), "JPEG")), 40, 30);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(jpeg.width, 40);
    EXPECT_EQ(jpeg.height, 30);
    ASSERT_EQ(jpeg.pixels.size(), size_t(40 * 30 * 4));
    // Blue first, as the server takes the pixels.
    const uint8_t* centre = jpeg.pixels.data() + (15 * 40 + 20) * 4;
    EXPECT_NEAR(centre[0], qBlue(kColour), 6);
    EXPECT_NEAR(centre[1], qGreen(kColour), 6);
    EXPECT_NEAR(centre[2], qRed(kColour), 6);

    const SmallJpeg grey = readSmallJpeg(
        write("grey.jpeg", pictureFileOf(flat(QSize(8, 8)).convertToFormat(QImage::Format_Grayscale8), "JPEG")), 8, 8);
    EXPECT_EQ(grey.width, 8);
}

TEST_F(LauncherJpeg, AnythingThatTheProgramCouldShowOtherwiseIsLeftToIt)
{
    const QByteArray plain = pictureFileOf(flat(QSize(40, 30)), "JPEG");
    QImage profiled = flat(QSize(40, 30));
    profiled.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;
    } cases[] = {
        {"wider than the box", "wide.jpg", pictureFileOf(flat(QSize(41, 30)), "JPEG")},
        {"higher than the box", "high.jpg", pictureFileOf(flat(QSize(40, 31)), "JPEG")},
        {"an EXIF block, whose orientation could turn it", "exif.jpg", withExifOrientation(plain, 1)},
        {"a colour profile", "profiled.jpg", pictureFileOf(profiled, "JPEG")},
        {"cut short", "cut.jpg", plain.left(plain.size() / 2)},
        {"no JPEG", "png.jpg", pictureFileOf(flat(QSize(40, 30)), "PNG")},
        {"empty", "empty.jpg", QByteArray()},
        {"not named as a JPEG", "picture.png", plain},
        {"no name after the dot", "picture.", plain},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readSmallJpeg(write(c.name, c.bytes), 40, 30).empty()) << c.what;
    EXPECT_TRUE(readSmallJpeg(QDir(dir_.path()).filePath("missing.jpg").toStdString(), 40, 30).empty());
}

TEST_F(LauncherJpeg, APipeOrAFolderNamedLikeAPictureIsNotRead)
{
    const QString pipe = QDir(dir_.path()).filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(readSmallJpeg(pipe.toStdString(), 40, 30).empty());
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.jpg"));
    EXPECT_TRUE(readSmallJpeg(QDir(dir_.path()).filePath("folder.jpg").toStdString(), 40, 30).empty());
}

}  // namespace
