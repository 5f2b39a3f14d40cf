// An album's desktop entry, started as the desktop's launchers start it, starts the player beside
// it in a copy of the album folder, whether the original is still there or gone, and never another
// album's player: where the launcher names no place and was not started from the album, the entry
// says how to start the album instead.
#include "builder_fixture.h"

#include "support/desktop_entry_reading.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

enum class Launcher { Gio, Dex, NamingThePlace };

const char* launcherName(Launcher launcher)
{
    switch (launcher) {
    case Launcher::Gio:
        return "gio launch";
    case Launcher::Dex:
        return "dex";
    case Launcher::NamingThePlace:
        return "a file manager that names the entry's place";
    }
    return "";
}

class AlbumEntry : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        for (const char* tool : {"gio", "dex"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        }
        // Stand-ins for every way the entry may show its message, so that none waits for a click.
        for (const char* tool : {"zenity", "kdialog", "notify-send", "xmessage"}) {
            const QString path = tools.filePath(tool);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > \"$MORPHALUX_MESSAGE_MARK\"\n");
            file.close();
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    // An album built with a player that notes where it runs; each by a Finish of its own.
    QString buildAlbum(const QString& name)
    {
        if (!started) {
            startWith("[sys]\r\nkeep=false\r\n");
            folder.writeBytes("\\soft3.dat", markingPlayer());
            started = true;
        }
        const QString album = newAlbumFolder();
        build(album, name);
        return album;
    }

    // Starts the entry from the folder `from` and returns the player's mark ("$0|$PWD") and the
    // message's, which ever comes; the other is empty.
    std::pair<QString, QString> start(Launcher launcher, const QString& entry, const QString& from)
    {
        QFile::remove(playerMark());
        QFile::remove(messageMark());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MORPHALUX_PLAYER_MARK", playerMark());
        environment.insert("MORPHALUX_MESSAGE_MARK", messageMark());
        environment.insert("PATH", tools.path() + ":" + environment.value("PATH"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(from);
        if (launcher == Launcher::NamingThePlace) {
            const QStringList command = desktopentry::execArguments(
                desktopentry::value(QString::fromUtf8(bytesOf(entry)), "Exec"), {"%k=" + entry});
            if (command.isEmpty()) {
                ADD_FAILURE() << "the entry has no command";
                return {};
            }
            process.start(command.first(), command.mid(1));
        } else {
            process.start(launcher == Launcher::Gio ? "gio" : "dex",
                          launcher == Launcher::Gio ? QStringList{"launch", entry} : QStringList{entry});
        }
        // The launchers leave the entry's command running; a player or message comes once.
        if (!process.waitForFinished(10000)) {
            ADD_FAILURE() << "the launcher did not end";
        } else if (launcher != Launcher::NamingThePlace) {
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(playerMark()) && !QFileInfo::exists(messageMark()) && waited.elapsed() < 10000)
            QThread::msleep(20);
        return {waitForMarkIfThere(playerMark()), waitForMarkIfThere(messageMark())};
    }

    QString playerMark() const { return marks.filePath("player"); }
    QString messageMark() const { return marks.filePath("message"); }

    bool started = false;
    QTemporaryDir tools;
    QTemporaryDir marks;
    QTemporaryDir elsewhere;

private:
    static QString waitForMarkIfThere(const QString& mark)
    {
        return QFileInfo::exists(mark) ? waitForMark(mark) : QString();
    }
};

bool copyFolder(const QString& from, const QString& to)
{
    QProcess copy;
    copy.start("cp", {"-a", "--", from, to});
    return copy.waitForFinished(10000) && copy.exitCode() == 0;
}

// The copy, in a folder whose name holds what a shell or a desktop entry reads as its own, starts
// itself from its own folder and from a desktop that names the entry's place, also from the
// original's folder; with the original there and with it gone.
TEST_F(AlbumEntry, ACopyStartsItsOwnPlayer)
{
    const QString name = "春游 $PATH `id` 100%s 'q'";
    const QString original = buildAlbum(name);
    const QString copy = QFileInfo(original).absolutePath() + "/copy 'of' \"it\" $HOME 50%\n; touch owned";
    ASSERT_TRUE(copyFolder(original, copy));
    const QString entry = copy + "/" + name + ".desktop";

    struct Case {
        Launcher launcher;
        QString from;
    };
    const QList<Case> cases = {
        {Launcher::Gio, copy},
        {Launcher::Dex, copy},
        {Launcher::NamingThePlace, elsewhere.path()},
        {Launcher::NamingThePlace, original},
    };
    for (const bool originalGone : {false, true}) {
        if (originalGone) {
            ASSERT_TRUE(QDir(original).removeRecursively());
        }
        for (const Case& c : cases) {
            if (originalGone && c.from == original)
                continue;
            SCOPED_TRACE(std::string(launcherName(c.launcher)) + " from " + c.from.toStdString()
                         + (originalGone ? ", the original gone" : ", the original there"));
            const auto [player, message] = start(c.launcher, entry, c.from);
            EXPECT_EQ(player, "./" + name + "|" + copy);
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("owned")));
    EXPECT_FALSE(QFileInfo::exists(copy + "/owned"));
}

// Where the launcher names no place and was started outside the album, from a folder of no album
// or from another album of the same name, the entry starts no player and says how to start it.
TEST_F(AlbumEntry, WithoutItsPlaceItSaysHowToStartTheAlbum)
{
    const QString album = buildAlbum("春游");
    const QString another = buildAlbum("春游");
    for (const Launcher launcher : {Launcher::Gio, Launcher::Dex}) {
        for (const QString& from : {elsewhere.path(), another}) {
            SCOPED_TRACE(std::string(launcherName(launcher)) + " from " + from.toStdString());
            const auto [player, message] = start(launcher, album + "/春游.desktop", from);
            EXPECT_TRUE(player.isEmpty()) << player.toStdString();
            EXPECT_TRUE(message.startsWith("zenity\n")) << message.toStdString();
            EXPECT_TRUE(message.contains("README.txt")) << message.toStdString();
        }
    }
    // The entry copied out of its album names no player beside it either.
    ASSERT_TRUE(QFile::copy(album + "/春游.desktop", elsewhere.filePath("春游.desktop")));
    const auto [player, message] = start(Launcher::NamingThePlace, elsewhere.filePath("春游.desktop"), album);
    EXPECT_TRUE(player.isEmpty()) << player.toStdString();
    EXPECT_TRUE(message.contains("README.txt")) << message.toStdString();
}

}  // namespace
