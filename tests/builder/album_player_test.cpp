#include "builder_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

using AlbumPlayer = BuilderTest;

// The player a desktop starts: it notes where it was started from, and in which folder.
const QByteArray kMarkingPlayer = "#!/bin/sh\necho \"$0|$PWD\" > \"$MORPHALUX_PLAYER_MARK\"\n";

QString waitForMark(const QString& mark)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(mark) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile file(mark);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The album's player is a program of this desktop: named after the album, with its run bit, and
// with a desktop entry beside it that starts it as a file manager does on a double click, also
// when the album's name and folder hold the characters a desktop entry must escape.
TEST_F(AlbumPlayer, IsARunnableProgramWithADesktopEntryThatStartsIt)
{
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeBytes("\\soft3.dat", kMarkingPlayer);
    QFile::setPermissions(folder.filePath("soft3.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString album = newAlbumFolder() + R"(/a "quoted" folder $HOME 50%)";
    ASSERT_TRUE(QDir().mkpath(album));
    const QString name = "春游 $PATH `id` 100%s";

    build(album, name, true);

    EXPECT_EQ(filesUnder(album),
              (QStringList{"Autorun.inf", "hand1.cur", "hand2.cur", "sys.dat", name, name + ".desktop"}));
    const QFileInfo player(album + "/" + name);
    EXPECT_EQ(bytesOf(player.filePath()), kMarkingPlayer);
    EXPECT_TRUE(player.permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(player.permissions() & QFileDevice::ExeOther);
    EXPECT_EQ(IniFile(album + "/Autorun.inf").readString("autorun", "open", ""), name);
    const QFileInfo entry(album + "/" + name + ".desktop");
    EXPECT_TRUE(entry.permissions() & QFileDevice::ExeOwner);
    const QStringList lines = QString::fromUtf8(bytesOf(entry.filePath())).split('\n');
    EXPECT_EQ(lines.value(0), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=" + name));
    EXPECT_EQ(services->messages(), (QStringList{doneMessage(album), "是否关闭本软件运行刚完成的电子相册？"}));

    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        GTEST_SKIP() << "no desktop launcher (gio) to start the entry with";
    const QString mark = album + "/../mark";
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MORPHALUX_PLAYER_MARK", mark);
    launcher.setProcessEnvironment(environment);
    launcher.start(gio, {"launch", entry.filePath()});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    EXPECT_EQ(waitForMark(mark), player.filePath() + "|" + album);
}

}  // namespace
