// A built album on a friend's stock desktop: one that has the C library, X11, OpenGL, fontconfig,
// GLib, D-Bus and the media framework with its base plugins, and none of the other libraries this
// machine has (the toolkit, the picture readers' libraries, the sound server's client library, the
// media framework's other plugins). The album is started where the machine's library folder shows
// only the files of those packages and of the packages they depend on, as the package manager
// lists them; what else it needs it must carry.
#include "program_desktop.h"

#include "platform/core/carried_toolkit.h"
#include "platform/core/held_folder.h"
#include "support/rerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kStartTime = 30000;

// The packages of the desktop named above; the package manager adds what they depend on.
const QStringList kStockDesktop = {
    "libc6",
    "libstdc++6",
    "libgcc-s1",
    "libx11-6",
    "libx11-xcb1",
    "libxcb1",
    "libxext6",
    "libxrender1",
    "libgl1",
    "libglx0",
    "libegl1",
    "libopengl0",
    "libgl1-mesa-dri",
    "libglx-mesa0",
    "libegl-mesa0",
    "libfontconfig1",
    "libglib2.0-0",
    "libdbus-1-3",
    "libgstreamer1.0-0",
    "libgstreamer-plugins-base1.0-0",
    "libgstreamer-gl1.0-0",
    "gstreamer1.0-plugins-base",
};

std::optional<QString> output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The folder the machine's libraries stand in, as it would stand on a stock desktop: a folder of
// the stock desktop's files alone, each a link to the file in the real folder, which the real
// folder is bound to (at "real") before this one is bound over it. Empty where the package
// manager cannot tell.
class StockLibraryFolder {
public:
    explicit StockLibraryFolder(const QString& libraries) : libraries_(libraries) {}

    bool make()
    {
        const std::optional<QString> tree = output(
            "apt-cache", QStringList{"depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                                     "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"}
                             + kStockDesktop);
        if (!tree)
            return false;
        QStringList packages;
        for (const QString& line : tree->split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u' ') && !line.startsWith(u'<'))
                packages << line.trimmed();
        }
        const std::optional<QString> files = output("dpkg-query", QStringList{"-L"} + packages);
        if (!files || !QDir().mkpath(real()) || !QDir().mkpath(shown()))
            return false;
        for (const QString& file : files->split(u'\n', Qt::SkipEmptyParts))
            take(file);
        return QFileInfo(shown() + QStringLiteral("/libc.so.6")).isSymLink();
    }

    // The folder bound to the real one, and the folder of the stock desktop's files.
    QString real() const { return root_.filePath("real"); }
    QString shown() const { return root_.filePath("shown"); }
    QString registry() const { return root_.filePath("registry.bin"); }

private:
    // A file of the packages below the library folder, as the package names it: the folders of a
    // merged /usr name it by either path.
    void take(const QString& file)
    {
        const QFileInfo info(file);
        QString& folder = canonical_[info.path()];
        if (folder.isEmpty())
            folder = QFileInfo(info.path()).canonicalFilePath();
        const QString path = folder + u'/' + info.fileName();
        if (!path.startsWith(libraries_ + u'/'))
            return;
        const QString relative = path.mid(libraries_.size() + 1);
        if (info.isDir() && !info.isSymLink()) {
            QDir().mkpath(shown() + u'/' + relative);
            return;
        }
        QDir().mkpath(QFileInfo(shown() + u'/' + relative).path());
        QFile::link(real() + u'/' + relative, shown() + u'/' + relative);
    }

    QString libraries_;
    QTemporaryDir root_;
    QHash<QString, QString> canonical_;
};

class StockDesktop : public ProgramOnDesktop {
protected:
    // The share of the pixels of a window's area that show a picture, within a tolerance.
    double sharePictureShown(const QRect& area, const QImage& picture)
    {
        const QImage screen = server.screen();
        int passed = 0;
        int all = 0;
        for (int y = 0; y < area.height(); y += 2) {
            for (int x = 0; x < area.width(); x += 2) {
                ++all;
                passed += near(screen.pixel(area.x() + x, area.y() + y), picture.pixel(x, y), 24) ? 1 : 0;
            }
        }
        return all ? double(passed) / all : 0.0;
    }

    QString seen()
    {
        QStringList titles;
        for (const ShownWindow& window : desktop->shownWindows())
            titles << window.title;
        return "windows: " + titles.join(", ") + "\n" + run.errorOutput();
    }

    int boxesShown()
    {
        int boxes = 0;
        for (const ShownWindow& window : desktop->shownWindows())
            boxes += window.title == QStringLiteral("Morphalux") ? 1 : 0;
        return boxes;
    }
};

// The wizard's sample album with a TIFF and a WebP picture and a drawing (SVG) beside its JPEG
// background, carrying what it needs, started on the stock desktop: it shows the four pictures,
// and its sample songs, which the base plugins decode, are said once not to be heard (such a
// desktop has no element that sends sound to a sound server), not a box a song, not round and
// round.
TEST_F(StockDesktop, TheBuiltAlbumShowsItsPicturesAndSaysOnceWhyItsSongsAreNotHeard)
{
    if (!commandStartsPrograms(inOwnMountNamespace()))
        GTEST_SKIP() << "no mount namespace can be made here (it needs the super-user, or user namespaces): "
                        "the machine's libraries cannot be hidden";
    const QString libraries = QFileInfo(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).canonicalFilePath();
    StockLibraryFolder stock(libraries);
    if (!stock.make())
        GTEST_SKIP() << "the package manager cannot list a stock desktop's files here";

    // The album: the wizard's sample, its cover a TIFF, its minimise button a WebP and its close
    // button a drawing of one colour.
    const QString samples = QStringLiteral("DATA/Guide/skins2/");
    const QImage background(run.folder.filePath(samples + "back.jpg"));
    const QImage cover(run.folder.filePath(samples + "cover1.jpg"));
    const QImage minimise(run.folder.filePath(samples + "min1.jpg"));
    ASSERT_FALSE(background.isNull() || cover.isNull() || minimise.isNull());
    ASSERT_TRUE(QDir().mkpath(run.folder.filePath("pic")));
    ASSERT_TRUE(cover.save(run.folder.filePath("pic/cover.tif"), "TIFF"));
    ASSERT_TRUE(minimise.save(run.folder.filePath("pic/min.webp"), "WEBP", 100));
    QImage close(QImage(run.folder.filePath(samples + "close1.jpg")).size(), QImage::Format_RGB32);
    ASSERT_FALSE(close.isNull());
    close.fill(QColor(32, 128, 192));
    run.folder.writeBytes("\\pic\\close.svg",
                          QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                         "<rect width=\"%1\" height=\"%2\" fill=\"#2080c0\"/></svg>")
                              .arg(close.width())
                              .arg(close.height())
                              .toUtf8());
    QByteArray album = run.folder.readBytes("\\DATA\\Guide\\skins2\\skins2.dat");
    album.replace("picture=\\DATA\\Guide\\skins2\\cover1.jpg", "picture=\\pic\\cover.tif");
    album.replace("picture=\\DATA\\Guide\\skins2\\min1.jpg", "picture=\\pic\\min.webp");
    album.replace("picture=\\DATA\\Guide\\skins2\\close1.jpg", "picture=\\pic\\close.svg");
    ASSERT_TRUE(album.contains("song0=\\sound\\1.ogg"));
    // The music is on from the start.
    ASSERT_TRUE(album.contains("checkbox9=0"));
    album.replace("checkbox9=0", "checkbox9=1");
    run.folder.writeBytes("\\sys.dat", album);

    const QString player = run.folder.filePath("春游");
    ASSERT_TRUE(QFile::copy(run.folder.filePath("soft3.dat"), player));
    ASSERT_TRUE(QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    HeldFolder held(run.folder.path());
    QStringList carried;
    for (const CarriedFile& file : filesToCarry(player)) {
        carryFile(file, held, Durability::FlushLater);
        carried << file.relative;
    }
    for (const char* library : {"lib/libQt6Widgets.so.6", "lib/libpulse.so.0", "lib/libtiff.so.6", "lib/libwebp.so.7",
                                "lib/libwebpdemux.so.2", "lib/libmng.so.1", "lib/librsvg-2.so.2", "lib/libcairo.so.2"})
        EXPECT_TRUE(carried.contains(QLatin1String(library))) << library;
    for (const char* desktops :
         {"lib/libc.so.6", "lib/libX11.so.6", "lib/libglib-2.0.so.0", "lib/libgstreamer-1.0.so.0"})
        EXPECT_FALSE(carried.contains(QLatin1String(desktops))) << desktops;

    // The media framework's list of plugins is made anew, from what the stock desktop has.
    const QString hide = QStringLiteral(
        "mount --bind \"$1\" \"$2\" || exit 90;"
        " mount --bind \"$3\" \"$1\" || exit 91;"
        " exec env GST_REGISTRY=\"$4\" \"$5\"");
    const QStringList unshare = inOwnMountNamespace();
    run.startProgram(
        unshare.first(), server.display(),
        unshare.mid(1)
            + QStringList{"sh", "-c", hide, "sh", libraries, stock.real(), stock.shown(), stock.registry(), player});

    std::optional<ShownWindow> window;
    const QString mainWindow = QStringLiteral("主窗体");
    const auto picturesShown = [&] {
        if (!(window = desktop->shownWindow(mainWindow)))
            return false;
        const QPoint at = window->geometry.topLeft();
        return sharePictureShown(QRect(at + QPoint(20, 300), QSize(200, 150)), background.copy(20, 300, 200, 150)) > 0.8
               && sharePictureShown(QRect(at + QPoint(518, 106), cover.size()), cover) > 0.8
               && sharePictureShown(QRect(at + QPoint(557, 15), minimise.size()), minimise) > 0.8
               && sharePictureShown(QRect(at + QPoint(597, 15), close.size()), close) > 0.8;
    };
    EXPECT_TRUE(run.waitUntil(picturesShown, kStartTime)) << seen().toStdString();

    // Three songs in a loop: one box, and none more while the list would go round.
    EXPECT_TRUE(run.waitUntil([&] { return boxesShown() > 0; }, kStartTime)) << seen().toStdString();
    run.waitUntil([&] { return boxesShown() > 1; }, 3000);
    EXPECT_EQ(boxesShown(), 1) << seen().toStdString();
    EXPECT_TRUE(run.running()) << seen().toStdString();
}

}  // namespace
