#include "platform/qt_media_backend.h"
#include "platform/core/platform_error.h"
#include "platform/media_framework.h"
#include "support/test_paths.h"

#include <algorithm>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short silent WAV: 16-bit mono PCM at 8000 Hz.
QByteArray silentWav(int milliseconds)
{
    const quint32 data = quint32(8000 * 2 * milliseconds / 1000);
    QByteArray bytes;
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char(v >> (8 * i)));
    };
    const auto u16 = [&](quint16 v) {
        bytes.append(char(v));
        bytes.append(char(v >> 8));
    };
    bytes.append("RIFF");
    u32(36 + data);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(data);
    bytes.append(QByteArray(int(data), '\0'));
    return bytes;
}

// A format-0 MIDI file of one note: a program change, the note on, two seconds later (384 ticks
// of 96 a beat at 120 beats a minute) the note off, and the end of the track.
QByteArray oneNoteMidi()
{
    const QByteArray track = QByteArray::fromHex(
        "00C000"
        "00903C64"
        "8300803C40"
        "00FF2F00");
    QByteArray bytes = QByteArray::fromHex(
        "4D546864"
        "00000006"
        "0000"
        "0001"
        "0060"
        "4D54726B");
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(track.size() >> shift));
    return bytes + track;
}

// Where sound can be heard a song plays to its end, its position running, as the viewer's lyrics
// need. Where none can (no sound server, as on a machine without a sound device), a song would end
// at once unheard: it is reported once, saying so, and never as played. A MIDI song is decoded by
// the desktop's media back-end through fluidsynth with the General MIDI sound font the install step
// adds; the sample songs are Ogg Vorbis.
TEST(QtMediaBackend, aSongPlaysToItsEndOrIsReportedOnceWhereNoSoundCanBeHeard)
{
    const bool heard = desktopHasSoundOutput();
    const struct {
        const char* name;
        QByteArray bytes;
    } songs[] = {{"song.wav", silentWav(1500)},
                 {"song.mid", oneNoteMidi()},
                 {"song.ogg", readWhole(builtProgramFolder() + QStringLiteral("/sound/3.ogg"))}};
    for (const auto& song : songs) {
        SCOPED_TRACE(song.name);
        ASSERT_FALSE(song.bytes.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(song.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(song.bytes);
        file.close();

        QtMediaBackend player;
        QStringList failures;
        QStringList causes;
        int finished = 0;
        qint64 furthest = 0;
        QEventLoop loop;
        QObject::connect(&player, &MediaBackend::failed, &loop, [&](const QString& message, const QString& cause) {
            failures << message;
            causes << cause;
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
        });
        QObject::connect(&player, &MediaBackend::finished, &loop, [&] {
            ++finished;
            loop.quit();
        });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] { furthest = std::max(furthest, player.position()); });
        watch.start(50);
        player.open(path);
        player.play();
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();

        if (heard) {
            EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
            EXPECT_EQ(finished, 1);
            EXPECT_GT(furthest, 500);
        } else {
            EXPECT_EQ(finished, 0);
            ASSERT_EQ(failures.size(), 1);
            EXPECT_EQ(causes.front(), QStringLiteral("这台电脑没有可用的声音输出。"));
            EXPECT_EQ(failures.front(), QStringLiteral("无法播放文件：%1\n这台电脑没有可用的声音输出。").arg(path));
            EXPECT_FALSE(player.isOpen());
        }
    }
}

}  // namespace
