// The built program, started as a user starts it in each of its three roles on an X server with a
// window manager: what the screen shows, and a clean end when its window is closed. Under the
// sanitizers the program's own run must report nothing.
#include "program_desktop.h"

#include "platform/core/carried_toolkit.h"
#include "support/rerun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr QSize kScreen = kProgramScreen;
// The sanitizers slow the program down several times over.
constexpr int kStartTime = 30000;
constexpr int kEndTime = 20000;

// The share of a window's pixels on the screen (every fourth in each direction) that pass a test.
template <typename Test>
double shareOf(const QImage& screen, const QRect& window, Test test)
{
    const QRect area = window & screen.rect();
    int passed = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            ++all;
            passed += test(screen.pixel(x, y), x - window.left(), y - window.top()) ? 1 : 0;
        }
    }
    return all ? double(passed) / all : 0.0;
}

// Drawn: most of the window is something other than the black of an empty screen.
bool drawn(const QImage& screen, const QRect& window)
{
    return shareOf(screen, window, [](QRgb pixel, int, int) { return !near(pixel, qRgb(0, 0, 0), 8); }) > 0.5;
}

class ProgramStart : public ProgramOnDesktop {
protected:
    std::optional<ShownWindow> shown(const QString& title) const { return desktop->shownWindow(title); }
    // What a failure reports: the windows on the screen (a message box among them) and the
    // program's error output.
    std::string seen()
    {
        QStringList titles;
        for (const ShownWindow& window : desktop->shownWindows())
            titles << window.title;
        return ("windows: " + titles.join(", ") + "\n" + run.errorOutput()).toStdString();
    }

    // Closes the window as a person does; the program ends by itself, cleanly and without a report.
    void endsOnClose(const QString& title)
    {
        std::optional<ShownWindow> window;
        ASSERT_TRUE(run.waitUntil([&] { return (window = shown(title)).has_value(); }, kStartTime)) << seen();
        desktop->close(*window);
        EXPECT_TRUE(run.waitForEnd(kEndTime)) << "still running after its window was closed";
        EXPECT_TRUE(run.endedCleanly()) << seen();
        EXPECT_FALSE(run.sanitizerReported()) << seen();
    }

    // The tutorial's sample interface as the played album's own, without its sounds: the tests'
    // desktop has no sound output, which the album says in a box of its own at its first sound.
    bool writeSampleAlbum()
    {
        QFile file(run.folder.filePath("SKINS/SKINS4/skins4.dat"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray album = file.readAll();
        album.replace("\\sound\\START.WAV", "").replace("\\sound\\button.wav", "");
        run.folder.writeBytes("\\sys.dat", album);
        return true;
    }
};

TEST_F(ProgramStart, TheViewerShowsThePictureItIsStartedOn)
{
    // Larger than the screen, so that it shows the same whether it is fitted or at its own size.
    const QRgb left = qRgb(200, 40, 40);
    const QRgb right = qRgb(40, 60, 200);
    QImage picture(1000, 700, QImage::Format_RGB32);
    picture.fill(left);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            picture.setPixel(x, y, right);
    }
    const QString file = run.folder.filePath("photos/photo.jpg");
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(picture.save(file, "JPEG", 95));

    run.start(server.display(), {file});
    // The start frame shows it first; the browser then, in its own window.
    const auto showsPicture = [&] {
        const QImage screen = server.screen();
        return near(screen.pixel(200, 300), left, 16) && near(screen.pixel(600, 300), right, 16);
    };
    EXPECT_TRUE(run.waitUntil(showsPicture, kStartTime)) << seen();
    EXPECT_TRUE(run.waitUntil([&] { return shown(QStringLiteral("图像浏览器")) && showsPicture(); }, kStartTime))
        << seen();
    endsOnClose(QStringLiteral("图像浏览器"));
}

// Keys typed the moment the viewer's first frame has the focus, before its browser exists, act on
// the browser once it does: none is lost.
class ViewerStartKeys : public ProgramStart {
protected:
    static constexpr quint32 kSpace = 0x20;
    static constexpr quint32 kEscape = 0xff1b;
    const QString kBrowser = QStringLiteral("图像浏览器");

    // Pictures of one colour each, smaller than the screen, in one folder; the viewer starts on
    // the first.
    QString picturesOf(const QList<QRgb>& colours)
    {
        QString first;
        for (qsizetype i = 0; i < colours.size(); ++i) {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(colours[i]);
            const QString file = run.folder.filePath(QStringLiteral("photos/%1.jpg").arg(QChar(char16_t(u'a' + i))));
            QDir().mkpath(QFileInfo(file).absolutePath());
            EXPECT_TRUE(picture.save(file, "JPEG", 95));
            if (first.isEmpty())
                first = file;
        }
        return first;
    }

    // Starts the viewer and types the keys as soon as its first frame has the keyboard focus.
    void startTyping(const QString& picture, const QList<quint32>& keys)
    {
        run.start(server.display(), {picture});
        const QDeadlineTimer deadline(kStartTime);
        bool typed = false;
        // Asked often: the first frame shows only while the program's windows are made.
        while (!typed && !deadline.hasExpired() && run.running()) {
            if (noteFocus() == QLatin1String("Morphalux"))
                typed = desktop->type(keys);
            else
                QThread::msleep(1);
        }
        ASSERT_TRUE(typed) << "no first frame took the keys\n" << seen();
    }

    // The title of the window that has the keyboard focus now, noted in the focus trail when
    // the focus went to it since last asked.
    QString noteFocus()
    {
        const quint32 focus = desktop->focus();
        QString title = QStringLiteral("window %1").arg(focus);
        for (const ShownWindow& window : desktop->shownWindows()) {
            if (window.id == focus)
                title = window.title;
        }
        if (focusTrail.isEmpty() || focusTrail.last() != title)
            focusTrail << title;
        return title;
    }

    // Follows the focus until the browser has had it for a while. Asked often: a window could
    // hold it only for moments.
    void followFocusUntilTheBrowserKeepsIt()
    {
        const QDeadlineTimer deadline(kStartTime);
        std::optional<QDeadlineTimer> held;
        while (!deadline.hasExpired() && run.running() && !(held && held->hasExpired())) {
            if (noteFocus() != kBrowser)
                held.reset();
            else if (!held)
                held = QDeadlineTimer(1500);
            QThread::msleep(1);
        }
    }

    // The windows that had the keyboard focus since the start, by title, in turn.
    QStringList focusTrail;

    bool showsColour(QRgb colour) const
    {
        return near(server.screen().pixel(kScreen.width() / 2, kScreen.height() / 2), colour, 16);
    }
};

TEST_F(ViewerStartKeys, StepsTypedOnTheFirstFrameAllAct)
{
    const QRgb first = qRgb(200, 40, 40);
    const QRgb third = qRgb(40, 60, 200);
    // Two steps on from the first of three: one step lost shows the second, both the first.
    startTyping(picturesOf({first, qRgb(40, 180, 40), third}), {kSpace, kSpace});
    // The focus goes from the first frame to the browser, and stays there: the start-up window,
    // which is never shown, never takes it.
    followFocusUntilTheBrowserKeepsIt();
    const std::string trail = focusTrail.join(" -> ").toStdString();
    EXPECT_EQ(focusTrail.filter(QStringLiteral("启动窗体")), QStringList()) << trail;
    EXPECT_EQ(focusTrail.value(focusTrail.size() - 1), kBrowser) << trail;
    ASSERT_TRUE(run.waitUntil([&] { return shown(kBrowser) && showsColour(third); }, kStartTime)) << seen();
    // The browser has the focus once the frame is gone: a step typed now acts too.
    ASSERT_TRUE(desktop->type({kSpace}));
    EXPECT_TRUE(run.waitUntil([&] { return showsColour(first); }, kStartTime)) << seen();
    endsOnClose(kBrowser);
}

TEST_F(ViewerStartKeys, EscapeTypedOnTheFirstFrameEndsTheViewer)
{
    startTyping(picturesOf({qRgb(200, 40, 40)}), {kEscape});
    EXPECT_TRUE(run.waitForEnd(kStartTime)) << "still running after Escape";
    EXPECT_TRUE(run.endedCleanly()) << seen();
    EXPECT_FALSE(run.sanitizerReported()) << seen();
}

TEST_F(ProgramStart, TheDesignerStartsOnAFreshProgramFolderWithItsWindows)
{
    const QString designer = QStringLiteral("Quellmark---MorphaluxXP  V3.05");
    const QString palette = QStringLiteral("控件窗体");
    run.start(server.display());
    EXPECT_TRUE(run.waitUntil(
        [&] {
            const auto designerWindow = shown(designer);
            const auto paletteWindow = shown(palette);
            if (!designerWindow || !paletteWindow || !shown(QStringLiteral("主窗体")))
                return false;
            const QImage screen = server.screen();
            return drawn(screen, designerWindow->geometry) && drawn(screen, paletteWindow->geometry);
        },
        kStartTime))
        << seen();
    EXPECT_TRUE(run.folder.exists("\\sys.dat")) << "the empty interface file it designs";
    endsOnClose(designer);
}

TEST_F(ProgramStart, ThePlayedSampleAlbumShowsItsMainWindow)
{
    ASSERT_TRUE(writeSampleAlbum());
    const QImage background(run.folder.filePath("SKINS/SKINS4/skins4.jpg"));
    ASSERT_EQ(background.size(), QSize(646, 486));
    const QString mainWindow = QStringLiteral("主窗体");

    run.start(server.display());
    EXPECT_TRUE(run.waitUntil(
        [&] {
            const auto window = shown(mainWindow);
            if (!window || window->geometry.size() != background.size())
                return false;
            // The background shows where no element stands over it.
            return shareOf(server.screen(), window->geometry,
                           [&](QRgb pixel, int x, int y) { return near(pixel, background.pixel(x, y), 24); })
                   > 0.6;
        },
        kStartTime))
        << seen();
    endsOnClose(mainWindow);
}

// An album's player carries the toolkit beside it: started where the desktop's toolkit libraries
// and plugins are hidden from it (each bound over by an empty file or folder), it shows the album.
TEST_F(ProgramStart, AnAlbumCarryingItsToolkitStartsWithTheDesktopsToolkitHidden)
{
    // Files are hidden from the player in a mount namespace of its own, which an ordinary user
    // makes as the super-user of a user namespace.
    if (!commandStartsPrograms(inOwnMountNamespace()))
        GTEST_SKIP() << "no mount namespace can be made here: the desktop's toolkit cannot be hidden";
    ASSERT_TRUE(writeSampleAlbum());
    const QString player = run.folder.filePath("春游");
    ASSERT_TRUE(QFile::copy(run.folder.filePath("soft3.dat"), player));
    ASSERT_TRUE(QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QList<CarriedFile> carried = filesToCarry(player);
    ASSERT_FALSE(carried.isEmpty());
    for (const CarriedFile& file : carried) {
        const QString target = run.folder.filePath(file.relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(QFile::copy(file.source, target)) << file.relative.toStdString();
    }
    QStringList relatives;
    for (const CarriedFile& file : carried)
        relatives << file.relative;
    EXPECT_TRUE(relatives.contains("lib/libQt6Widgets.so.6"));
    EXPECT_TRUE(relatives.contains("lib/plugins/platforms/libqxcb.so"));

    const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QString emptyFile = run.folder.filePath("empty");
    run.folder.writeBytes("\\empty", {});
    const QString emptyFolder = run.folder.filePath("empty folder");
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    const QString hide = QStringLiteral(
        "for f in \"$1\"/libQt6*.so.6* \"$1\"/libturbojpeg.so.0*; do"
        "  [ -L \"$f\" ] || mount --bind \"$2\" \"$f\" || exit 90; done;"
        " mount --bind \"$3\" \"$4\" || exit 91;"
        " exec \"$5\"");
    const QStringList unshare = inOwnMountNamespace();
    run.startProgram(unshare.first(), server.display(),
                     unshare.mid(1)
                         + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), hide, QStringLiteral("sh"),
                                       libraries, emptyFile, emptyFolder, plugins, player});

    const QImage background(run.folder.filePath("SKINS/SKINS4/skins4.jpg"));
    const QString mainWindow = QStringLiteral("主窗体");
    EXPECT_TRUE(run.waitUntil(
        [&] {
            const auto window = shown(mainWindow);
            return window && shareOf(server.screen(), window->geometry, [&](QRgb pixel, int x, int y) {
                                 return near(pixel, background.pixel(x, y), 24);
                             }) > 0.6;
        },
        kStartTime))
        << seen();
    endsOnClose(mainWindow);
}

// The sample album whose first picture links to a program (a script of the program folder),
// played: a click on the picture asks whether to start it. The album's main window and the
// question's box, once the box is drawn.
struct AlbumQuestion {
    ShownWindow album;
    ShownWindow box;
};

class AlbumProgram : public ProgramStart {
protected:
    std::optional<AlbumQuestion> askToStartTheAlbumsProgram(const QString& script)
    {
        if (!writeSampleAlbum())
            return std::nullopt;
        run.folder.writeText("\\DATA\\spicture1.ini",
                             "[picture]\r\nfontpic=1\r\nline=1\r\n"
                             "[picture1]\r\npic1=\\SKINS\\SKINS4\\skins4.jpg\r\nline1=\\run.sh\r\n");
        run.folder.writeText("\\run.sh", script);
        QFile::setPermissions(run.folder.filePath("run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The album's picture button, and the first picture of the page it opens.
        const QPoint pictureButton(573, 122);
        const QRect firstPicture(40, 114, 120, 70);

        run.start(server.display());
        std::optional<ShownWindow> album;
        if (!run.waitUntil([&] { return (album = shown(mainWindowTitle)) && drawn(server.screen(), album->geometry); },
                           kStartTime)) {
            ADD_FAILURE() << "no album\n" << seen();
            return std::nullopt;
        }
        const QRect pictureOnScreen = firstPicture.translated(album->geometry.topLeft());
        const QImage emptyPage = server.screen().copy(pictureOnScreen);
        desktop->click(*album, pictureButton);
        if (!run.waitUntil(
                [&] {
                    const QImage page = server.screen();
                    return shareOf(page, pictureOnScreen,
                                   [&](QRgb pixel, int x, int y) { return !near(pixel, emptyPage.pixel(x, y), 24); })
                           > 0.3;
                },
                kStartTime)) {
            ADD_FAILURE() << "the page's first picture is not shown\n" << seen();
            return std::nullopt;
        }

        desktop->click(*album, firstPicture.center());
        std::optional<ShownWindow> box;
        // The system's caption bar, blue, and the box's face below it, not the black of a window
        // that was never drawn.
        const auto boxDrawn = [&] {
            if (!(box = shown(questionTitle)))
                return false;
            const QImage screen = server.screen();
            const QRect caption(box->geometry.topLeft(), QSize(box->geometry.width(), 20));
            const double blue = shareOf(screen, caption,
                                        [](QRgb pixel, int, int) { return qBlue(pixel) > qRed(pixel) + 80; });
            return blue > 0.6 && drawn(screen, box->geometry.adjusted(0, 24, 0, 0));
        };
        if (!run.waitUntil(boxDrawn, kStartTime)) {
            ADD_FAILURE() << "no question drawn\n" << seen();
            return std::nullopt;
        }
        return AlbumQuestion{*album, *box};
    }

    const QString mainWindowTitle = QStringLiteral("主窗体");
    const QString questionTitle = QStringLiteral("提示");
};

TEST_F(AlbumProgram, AQuestionOverThePlayedAlbumIsDrawn)
{
    const std::optional<AlbumQuestion> question = askToStartTheAlbumsProgram("#!/bin/sh\n");
    ASSERT_TRUE(question.has_value());
    EXPECT_TRUE(question->album.geometry.contains(question->box.geometry)) << "the question stands over the album";

    desktop->close(question->box);
    EXPECT_TRUE(run.waitUntil([&] { return !shown(questionTitle); }, kEndTime)) << seen();
    endsOnClose(mainWindowTitle);
}

// On a Wayland session that also offers X the program runs as an X client; the toolkit is told so
// on its command line, and the environment, which the programs an album starts inherit, keeps
// the session's own variables and gains no platform of the toolkit's.
TEST_F(AlbumProgram, TheChosenPlatformGoesToTheToolkitOnItsCommandLineNotIntoTheEnvironment)
{
    run.setSessionVariable(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-morphalux-test"));
    run.setSessionVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    const QString seenByProgram = run.folder.filePath("environment");
    const std::optional<AlbumQuestion> question = askToStartTheAlbumsProgram(
        "#!/bin/sh\nenv > environment.part && mv environment.part environment\n");
    ASSERT_TRUE(question.has_value());
    // The focus goes from "否" on to "是", which the space bar presses.
    static constexpr quint32 kTab = 0xff09;
    static constexpr quint32 kSpace = 0x20;
    ASSERT_TRUE(desktop->type({kTab, kSpace}));
    ASSERT_TRUE(run.waitUntil([&] { return QFileInfo::exists(seenByProgram); }, kStartTime))
        << "the album's program did not start\n"
        << seen();

    QFile file(seenByProgram);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList environment = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    EXPECT_TRUE(environment.contains(QStringLiteral("WAYLAND_DISPLAY=wayland-morphalux-test")));
    EXPECT_TRUE(environment.contains(QStringLiteral("XDG_SESSION_TYPE=wayland")));
    EXPECT_EQ(environment.filter(QRegularExpression(QStringLiteral("^QT_QPA_PLATFORM="))), QStringList());
    endsOnClose(mainWindowTitle);
}

}  // namespace
