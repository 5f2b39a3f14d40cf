#include "platform/core/platform_error.h"
#include "platform/qt_media_backend.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(QtMediaBackend, fileThatCannotBeReadIsRefusedAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.wav")));
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    const QString folder = dir.filePath(QStringLiteral("folder.wav"));

    QtMediaBackend player;
    for (const QString& path : {missing, folder}) {
        try {
            player.open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const PlatformError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
        EXPECT_FALSE(player.isOpen());
        player.play();
        EXPECT_FALSE(player.isPlaying());
    }

    // A path as the album stores it is named in the message as the desktop knows the file.
    try {
        player.open(dir.path() + QStringLiteral("\\missing.wav"));
        ADD_FAILURE() << "opened a missing file";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().endsWith(missing)) << error.message().toStdString();
    }
}

// Whatever media plug-ins the desktop has, a file that is no sound is reported, not crashed on,
// and the player is left closed.
TEST(QtMediaBackend, fileTheDesktopCannotPlayIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noise.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    QtMediaBackend player;
    QStringList failures;
    int finished = 0;
    QEventLoop loop;
    QObject::connect(&player, &MediaBackend::failed, &loop, [&](const QString& message) {
        failures << message;
        loop.quit();
    });
    QObject::connect(&player, &MediaBackend::finished, &loop, [&] { ++finished; });
    player.open(path);
    player.play();
    EXPECT_TRUE(failures.isEmpty());  // never from inside the call
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.front().contains(path)) << failures.front().toStdString();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
