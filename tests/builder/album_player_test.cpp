#include "builder_fixture.h"

#include "platform/picture.h"
#include "support/desktop_entry_reading.h"
#include "support/picture_kinds.h"
#include "support/test_paths.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

using AlbumPlayer = BuilderTest;

// The album's player is a program of this desktop: named after the album, with its run bit, and
// with a desktop entry beside it, also when the album's name and folder hold the characters a
// desktop entry must escape (album_entry_test.cpp starts the entry as the desktops do). The
// readme beside them names the album and the command that starts it from a terminal.
TEST_F(AlbumPlayer, IsARunnableProgramWithADesktopEntryAndAReadme)
{
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeBytes("\\soft3.dat", markingPlayer());
    QFile::setPermissions(folder.filePath("soft3.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString album = newAlbumFolder() + "/a \"quoted\" folder $HOME 50%\nExec=sh -c 'touch owned'\nX-A=";
    ASSERT_TRUE(QDir().mkpath(album));
    const QString name = "春游 $PATH `id` 100%s";

    build(album, name, true);

    EXPECT_EQ(filesUnder(album),
              (QStringList{"Autorun.inf", "README.txt", "hand1.cur", "hand2.cur", "sys.dat", name, name + ".desktop"}));
    const QFileInfo player(album + "/" + name);
    EXPECT_EQ(bytesOf(player.filePath()), markingPlayer());
    EXPECT_TRUE(player.permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(player.permissions() & QFileDevice::ExeOther);
    EXPECT_EQ(IniFile(album + "/Autorun.inf").readString("autorun", "open", ""), name);
    const QFileInfo entry(album + "/" + name + ".desktop");
    EXPECT_TRUE(entry.permissions() & QFileDevice::ExeOwner);
    const QStringList lines = QString::fromUtf8(bytesOf(entry.filePath())).split('\n');
    EXPECT_EQ(lines.value(0), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=" + name));
    EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")).size(), 1);
    EXPECT_TRUE(lines.filter(QRegularExpression("^X-A=")).isEmpty()) << "the folder's name gives no key";
    EXPECT_EQ(services->messages(), (QStringList{doneMessage(album), "是否关闭本软件运行刚完成的电子相册？"}));

    const auto marked = [&](QProcess& launcher, const QString& folder) {
        const QString mark = folder + "/../mark";
        QFile::remove(mark);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MORPHALUX_PLAYER_MARK", mark);
        launcher.setProcessEnvironment(environment);
        return mark;
    };
    // As the readme says to start it from a terminal in the album folder.
    const QStringList readme = QString::fromUtf8(bytesOf(album + "/README.txt")).split('\n');
    EXPECT_TRUE(readme.value(0).contains(name));
    const QStringList typed = readme.filter(QRegularExpression("^    \\./"));
    ASSERT_EQ(typed.size(), 1) << readme.join('\n').toStdString();
    QProcess terminal;
    const QString typedMark = marked(terminal, album);
    terminal.setWorkingDirectory(album);
    terminal.start("sh", {"-c", typed.first()});
    ASSERT_TRUE(terminal.waitForFinished(10000));
    EXPECT_EQ(waitForMark(typedMark), "./" + name + "|" + album);
}

// The program's own player carries the toolkit beside it into the album: the libraries it loads,
// the X11 platform among the plugins, the module of the picture libraries, librsvg, and the
// toolkit's Chinese texts, each as it is on this desktop.
TEST_F(AlbumPlayer, TheProgramsPlayerCarriesItsToolkitIntoTheAlbum)
{
    startWith("[sys]\r\nkeep=false\r\n");
    // A HEIC picture shown loads the module, from where the program finds it.
    folder.writeBytes("\\pic\\flat.heic", picturekinds::fixture("flat.heic"));
    ASSERT_EQ(Picture::load(folder.filePath("\\pic\\flat.heic")).size(), picturekinds::kFixtureSize);
    ASSERT_TRUE(QFile::remove(folder.filePath("soft3.dat")));
    ASSERT_TRUE(QFile::copy(builtProgramFolder() + "/soft3.dat", folder.filePath("soft3.dat")));
    const QString album = newAlbumFolder();
    build(album, "春游");

    const QStringList files = filesUnder(album);
    for (const QString& carried : {"lib/libQt6Core.so.6", "lib/libQt6Widgets.so.6", "lib/libQt6Multimedia.so.6",
                                   "lib/libturbojpeg.so.0", "lib/plugins/platforms/libqxcb.so", "lib/libQt6XcbQpa.so.6",
                                   "lib/libmorphalux-pictures.so", "lib/librsvg-2.so.2"})
        EXPECT_TRUE(files.contains(carried)) << carried.toStdString();
    EXPECT_TRUE(files.filter(QRegularExpression("^lib/plugins/imageformats/")).size() >= 2);
    EXPECT_TRUE(files.filter(QRegularExpression("^lib/libc\\.so|^lib/libX11\\.|^lib/libgstreamer-")).isEmpty())
        << "the desktop's own libraries stay the desktop's";
    EXPECT_EQ(QFileInfo(album + "/lib/libQt6Core.so.6").size(),
              QFileInfo(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6").size());
    EXPECT_EQ(services->messages(), (QStringList{doneMessage(album), "是否关闭本软件运行刚完成的电子相册？"}));
}

}  // namespace
