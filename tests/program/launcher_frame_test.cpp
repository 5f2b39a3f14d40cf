// The program's command shows a viewer start's picture before the program has loaded, only when
// the program will show it the same, and never leaves it behind: it goes when the program ends,
// however it ends.
#include "program_desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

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

TEST_F(LauncherFrame, NoFrameWhereTheProgramWouldShowThePictureOtherwise)
{
    const struct {
        const char* what;
        QSize size;
        QByteArray store;
    } cases[] = {
        {"larger than the screen", QSize(1000, 700), {}},
        {"best fit", QSize(400, 300),
         "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"picshowpic\"=dword:00000001\n"},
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
        // Long enough for a frame to show, as it does in the case above.
        EXPECT_FALSE(within(1500, [&] { return centreShowsColour(); })) << c.what;
        run.waitForEnd(0);
    }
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

}  // namespace
