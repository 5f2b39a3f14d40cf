// The program's command shows a viewer start's picture before the program has loaded, only when
// the program will show it the same, and never leaves it behind: it goes when the program ends,
// however it ends.
#include "program_desktop.h"
#include "support/photo_picture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <optional>

namespace {

constexpr QSize kScreen = kProgramScreen;
constexpr QRgb kColour = 0xffc83c28;

// Whether the condition comes to hold within the time, whatever the program does meanwhile.
bool within(int milliseconds, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return condition();
}

class LauncherFrame : public ProgramOnDesktop {
protected:
    // The program stands aside: it only waits, holding what the launcher handed it, so that the
    // screen shows the launcher's frame alone.
    void standAside()
    {
        const QString program = run.folder.filePath(QStringLiteral("soft3.dat"));
        QFile::remove(program);
        QFile stand(program);
        ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
        stand.write("#!/bin/sh\nexec sleep 60\n");
        stand.close();
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The windows named as the start's frames are.
    int frameWindows() const
    {
        int frames = 0;
        for (const ShownWindow& window : desktop->shownWindows())
            frames += window.title == QLatin1String("Morphalux") ? 1 : 0;
        return frames;
    }

    QString pictureOf(QSize size) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(kColour);
        const QString file = run.folder.filePath(QStringLiteral("photos/picture.jpg"));
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(picture.save(file, "JPEG", 95));
        return file;
    }

    // Whether the screen shows the picture of `size` centred at its own size, as the program's
    // start frame shows it: its colour just inside its corners, black just outside.
    bool showsCentred(QSize size) const
    {
        const QImage screen = server.screen();
        const QPoint topLeft((kScreen.width() - size.width()) / 2, (kScreen.height() - size.height()) / 2);
        const QPoint bottomRight = topLeft + QPoint(size.width() - 1, size.height() - 1);
        return near(screen.pixel(topLeft + QPoint(2, 2)), kColour, 16)
               && near(screen.pixel(bottomRight - QPoint(2, 2)), kColour, 16)
               && near(screen.pixel(topLeft - QPoint(2, 2)), qRgb(0, 0, 0), 16)
               && near(screen.pixel(bottomRight + QPoint(2, 2)), qRgb(0, 0, 0), 16);
    }

    // What a failure reports: the windows on the screen and the colour at its centre.
    std::string seen() const
    {
        QStringList windows;
        for (const ShownWindow& window : desktop->shownWindows())
            windows << QStringLiteral("%1 %2x%3+%4+%5")
                           .arg(window.title)
                           .arg(window.geometry.width())
                           .arg(window.geometry.height())
                           .arg(window.geometry.x())
                           .arg(window.geometry.y());
        const QRgb centre = server.screen().pixel(kScreen.width() / 2, kScreen.height() / 2);
        return QStringLiteral("windows: %1; centre #%2").arg(windows.join(", ")).arg(centre, 8, 16).toStdString();
    }

    // Whether the screen shows the picture's colour just inside the area's corners.
    bool showsIn(const QRect& area) const
    {
        const QImage screen = server.screen();
        for (const QPoint corner : {area.topLeft() + QPoint(2, 2), area.bottomRight() - QPoint(2, 2),
                                    area.topRight() + QPoint(-2, 2), area.bottomLeft() + QPoint(2, -2)}) {
            if (!near(screen.pixel(corner), kColour, 16))
                return false;
        }
        return true;
    }

    bool centreShowsColour() const
    {
        return near(server.screen().pixel(kScreen.width() / 2, kScreen.height() / 2), kColour, 16);
    }
};

TEST_F(LauncherFrame, APictureThatFitsShowsAtOnceAndGoesWhenTheProgramEnds)
{
    standAside();
    const QSize size(400, 300);
    run.start(server.display(), {pictureOf(size)});
    ASSERT_TRUE(within(20000, [&] { return showsCentred(size); })) << "no frame: " << seen();
    // Killed, the program closes nothing itself: its end takes the frame away.
    EXPECT_FALSE(run.waitForEnd(200));
    EXPECT_TRUE(within(5000, [&] { return !centreShowsColour(); })) << "the frame outlived the program";
}

TEST_F(LauncherFrame, ShowsThePictureAsTheViewerFirstShowsItAndNothingItWouldShowOtherwise)
{
    const QByteArray fit = "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000001\n";
    const QByteArray unread = "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=\"1\"\n";
    const struct {
        const char* what;
        QSize size;
        QByteArray store;
        QRect shown;  // where the screen shows the picture; null for no frame
    } cases[] = {
        // Of a picture larger than the screen the part the screen shows at its own size.
        {"larger than the screen", QSize(1000, 700), {}, QRect(QPoint(0, 0), kScreen)},
        {"best fit", QSize(400, 300), fit, QRect(QPoint(0, 0), kScreen)},
        {"best fit of a wide picture", QSize(400, 200), fit, QRect(0, 100, 800, 400)},
        {"a display mode not read plainly", QSize(400, 300), unread, QRect()},
    };
    standAside();
    for (const auto& c : cases) {
        const QString store = QDir(run.home()).filePath(QStringLiteral("xdg_config_home/morphalux/registry"));
        QDir().mkpath(QFileInfo(store).absolutePath());
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.store);
        file.close();
        run.start(server.display(), {pictureOf(c.size)});
        if (c.shown.isNull()) {
            // Long enough for a frame to show, as it does in the other cases.
            EXPECT_FALSE(within(1500, [&] { return centreShowsColour(); })) << c.what;
        } else {
            EXPECT_TRUE(within(20000, [&] { return showsIn(c.shown); })) << c.what << ": " << seen();
        }
        run.waitForEnd(0);
        EXPECT_TRUE(within(5000, [&] { return !centreShowsColour(); })) << c.what << ": the frame outlived the program";
    }
}

// The pids of the launcher's processes still running (its frame's).
QList<qint64> launcherProcesses(const QString& launcher)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == launcher)
            found << pid;
    }
    return found;
}

TEST_F(LauncherFrame, TheFramesProcessEndsWithTheProgramWhateverItIsDoing)
{
    QImage flat(kScreen, QImage::Format_RGB32);
    flat.fill(kColour);
    const QString picture = run.folder.filePath(QStringLiteral("photos/scans.jpg"));
    QDir().mkpath(QFileInfo(picture).absolutePath());
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegWithScanRepeated(flat, 200000));
    file.close();

    const QString launcher = QFileInfo(run.folder.filePath(QStringLiteral("morphalux"))).canonicalFilePath();
    run.start(server.display(), {picture});
    // Held still wherever it is a moment after it began (it decodes then), unless it has given the
    // picture up by itself already, while the program is killed.
    within(5000, [&] { return !launcherProcesses(launcher).isEmpty(); });
    QThread::msleep(300);
    const QList<qint64> frames = launcherProcesses(launcher);
    for (const qint64 pid : frames)
        ::kill(pid_t(pid), SIGSTOP);
    run.waitForEnd(0);
    for (const qint64 pid : frames)
        ::kill(pid_t(pid), SIGCONT);
    EXPECT_TRUE(within(1000, [&] { return launcherProcesses(launcher).isEmpty(); }));
}

// With the program itself: the launcher's frame and the program's own go once the browser shows
// the picture, and the picture stays in the same place throughout.
TEST_F(LauncherFrame, BothFramesGoOnceTheBrowserShowsThePicture)
{
    const QSize size(400, 300);
    run.start(server.display(), {pictureOf(size)});
    ASSERT_TRUE(within(20000, [&] { return showsCentred(size); })) << "no frame: " << seen();
    ASSERT_TRUE(within(30000, [&] { return desktop->shownWindow(QStringLiteral("图像浏览器")).has_value(); }))
        << seen();
    EXPECT_TRUE(within(5000, [&] { return frameWindows() == 0; })) << seen();
    EXPECT_TRUE(showsCentred(size)) << seen();
}

// The first frame of each kind the launcher shows is the browser's own picture: it neither moves
// nor changes when the browser replaces it, in best fit too, where both scale it.
TEST_F(LauncherFrame, TheBrowserShowsTheFirstFramesPixels)
{
    const QByteArray fit = "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000001\n";
    const QImage photo = photoPicture(QSize(300, 200));
    const struct {
        const char* name;
        const char* format;
        QByteArray store;
    } cases[] = {
        {"photo.png", "PNG", {}},
        {"photo.jpg", "JPEG", fit},
        {"photo.png", "PNG", fit},
        {"photo.webp", "WEBP", fit},
    };
    const QString store = QDir(run.home()).filePath(QStringLiteral("xdg_config_home/morphalux/registry"));
    QDir().mkpath(QFileInfo(store).absolutePath());
    for (const auto& c : cases) {
        const std::string what = std::string(c.name) + (c.store.isEmpty() ? "" : " in best fit");
        QFile settings(store);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(c.store);
        settings.close();
        const QString picture = run.folder.filePath(QStringLiteral("photos/") + QLatin1String(c.name));
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pictureFileOf(photo, c.format));
        file.close();
        // The upper part of where the picture shows, above the browser's bar.
        const QRect shown = c.store.isEmpty() ? QRect(250, 200, 300, 80) : QRect(0, 34, 800, 260);
        const auto pictureShown = [&] {
            const QImage screen = server.screen();
            return screen.pixel(shown.topLeft()) != qRgb(0, 0, 0) && screen.pixel(shown.topRight()) != qRgb(0, 0, 0);
        };
        run.start(server.display(), {picture});
        ASSERT_TRUE(within(20000, pictureShown)) << what << ": " << seen();
        const QImage first = server.screen().copy(shown);
        ASSERT_TRUE(within(30000, [&] { return desktop->shownWindow(QStringLiteral("图像浏览器")).has_value(); }))
            << what << ": " << seen();
        ASSERT_TRUE(within(5000, [&] { return frameWindows() == 0; })) << what << ": " << seen();
        EXPECT_EQ(server.screen().copy(shown), first) << what;
        run.waitForEnd(0);
    }
}

}  // namespace
