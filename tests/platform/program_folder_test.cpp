// The program folder of a start without a picture: the executable's own folder, or the user's,
// filled from the installed files without ever replacing what the user made or changed.
#include "platform/core/program_folder.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testfiles::get;
using testfiles::put;

void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

class ProgramFolderChoiceTest : public ::testing::Test {
protected:
    // An installed program: its command, the program that is also the album's player, a picture
    // and a tool file.
    void SetUp() override
    {
        put(program("morphalux"), "launcher");
        put(program("soft3.dat"), "ELF program");
        put(program("DATA/pic/1.jpg"), "picture 1");
        put(program("DATA/TOOLS/tool.ini"), "[tool1]\r\nvisible=0\r\n");
        put(program("hand1.cur"), "cursor");
    }

    QString program(const QString& name) const { return install.filePath(name); }
    QString user(const QString& name) const { return home.filePath(QStringLiteral("morphalux/") + name); }
    QString userFolder() const { return home.filePath(QStringLiteral("morphalux")); }
    void markInstalled() const { put(program(kInstalledMark), "installed\n"); }

    ProgramFolderChoice choose(bool writable) const
    {
        return chooseProgramFolder(program("morphalux"), userFolder(), writable);
    }

    QTemporaryDir install;
    QTemporaryDir home;
};

TEST_F(ProgramFolderChoiceTest, TheExecutablesFolderUnlessItIsAnInstallOrCannotBeWritten)
{
    struct Case {
        const char* what;
        bool installed;
        bool writable;
        bool holdsInterface;
        bool inUserFolder;
    };
    const Case cases[] = {
        {"a build or a copied program", false, true, false, false},
        {"an album on a disc", false, false, true, false},
        {"a program in a folder it cannot write", false, false, false, true},
        {"an install its user may write (root)", true, true, false, true},
        {"an install", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(userFolder()).removeRecursively();
        QFile::remove(program(kInstalledMark));
        QFile::remove(program("sys.dat"));
        if (c.installed)
            markInstalled();
        if (c.holdsInterface)
            put(program("sys.dat"), "[sys]\r\nkeep=true\r\n");

        const ProgramFolderChoice choice = choose(c.writable);
        EXPECT_TRUE(choice.error.isEmpty()) << qPrintable(choice.error);
        EXPECT_EQ(choice.userFolder, c.inUserFolder);
        if (!c.inUserFolder) {
            EXPECT_EQ(choice.folder, install.path());
            EXPECT_FALSE(QFileInfo::exists(userFolder())) << "nothing is made for a folder of its own";
            continue;
        }
        EXPECT_EQ(choice.folder, userFolder());
        EXPECT_EQ(get(user("DATA/pic/1.jpg")), "picture 1");
        EXPECT_EQ(get(user("DATA/TOOLS/tool.ini")), "[tool1]\r\nvisible=0\r\n");
        EXPECT_EQ(get(user("hand1.cur")), "cursor");
        // The player is a file of the user's folder, for the builder to copy into albums.
        EXPECT_FALSE(QFileInfo(user("soft3.dat")).isSymLink());
        EXPECT_EQ(get(user("soft3.dat")), "ELF program");
        EXPECT_FALSE(QFileInfo::exists(user("morphalux"))) << "the program's command stays where it is installed";
        EXPECT_FALSE(QFileInfo::exists(user(kInstalledMark)));
    }
}

TEST_F(ProgramFolderChoiceTest, ThePlayerIsCopiedAlsoWhenTheProgramWasStartedWithoutItsCommand)
{
    markInstalled();
    const ProgramFolderChoice choice = chooseProgramFolder(program("soft3.dat"), userFolder(), false);
    EXPECT_EQ(choice.folder, userFolder());
    EXPECT_EQ(get(user("soft3.dat")), "ELF program");
}

TEST_F(ProgramFolderChoiceTest, NoFolderWhenTheUsersCannotBeMade)
{
    markInstalled();
    put(home.filePath("blocked"), "a file where the folder would go");
    const ProgramFolderChoice choice = chooseProgramFolder(program("morphalux"), home.filePath("blocked/morphalux"),
                                                           false);
    EXPECT_TRUE(choice.folder.isEmpty());
    EXPECT_TRUE(choice.error.contains(home.filePath("blocked/morphalux"))) << qPrintable(choice.error);
}

// Later starts: the user's design and changes stay, what is missing comes back, and a shipped file
// the user has not changed follows the installed one when that is newer.
TEST_F(ProgramFolderChoiceTest, LaterStartsKeepTheUsersFilesAndRefreshNewerShippedOnes)
{
    markInstalled();
    ASSERT_EQ(choose(false).folder, userFolder());

    // The user designs: a working interface file, a changed tool file, a picture removed.
    put(user("sys.dat"), "[sys]\r\nkeep=false\r\n");
    put(user("DATA/TOOLS/tool.ini"), "[tool1]\r\nvisible=1\r\nname=mine\r\n");
    ASSERT_TRUE(QFile::remove(user("hand1.cur")));
    const QDateTime userPictureTime = QFileInfo(user("DATA/pic/1.jpg")).lastModified();

    // A start with nothing new installed copies only what is missing.
    ASSERT_EQ(choose(false).folder, userFolder());
    EXPECT_EQ(get(user("hand1.cur")), "cursor");
    EXPECT_EQ(QFileInfo(user("DATA/pic/1.jpg")).lastModified(), userPictureTime)
        << "a current file is not copied again";

    // An update installs newer files.
    const QDateTime later = QDateTime::currentDateTime().addSecs(60);
    put(program("DATA/pic/1.jpg"), "picture 1, drawn anew");
    setModified(program("DATA/pic/1.jpg"), later);
    put(program("DATA/TOOLS/tool.ini"), "[tool1]\r\nvisible=0\r\nname=new\r\n");
    setModified(program("DATA/TOOLS/tool.ini"), later);
    put(program("DATA/pic/2.jpg"), "picture 2");

    ASSERT_EQ(choose(false).folder, userFolder());
    EXPECT_EQ(get(user("DATA/pic/1.jpg")), "picture 1, drawn anew");
    EXPECT_EQ(get(user("DATA/pic/2.jpg")), "picture 2");
    EXPECT_EQ(get(user("DATA/TOOLS/tool.ini")), "[tool1]\r\nvisible=1\r\nname=mine\r\n") << "the user's change stays";
    EXPECT_EQ(get(user("sys.dat")), "[sys]\r\nkeep=false\r\n");
}

// The designer starts itself again (a preview run, its return, a new interface) on its program
// folder: from the folder's own program where it has one, from its command where it has none.
TEST(ProgramToRestart, TheFoldersOwnProgramElseTheCommandThatStartedThisOne)
{
    QTemporaryDir install;
    QTemporaryDir user;
    const QString command = install.filePath("morphalux");
    put(command, "launcher");
    QFile::setPermissions(command, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(programToRestart(install.path(), command), command);
    EXPECT_EQ(programToRestart(user.path(), command), command) << "a user's folder holds no program";

    const QString portable = user.filePath("morphalux");
    put(portable, "a copy of the program folder");
    EXPECT_EQ(programToRestart(user.path(), command), command) << "a file that cannot run is no program";
    QFile::setPermissions(portable, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(programToRestart(user.path(), command), portable);
}

TEST(ProgramToStart, AnInstalledProgramIsStartedByItsCommand)
{
    QTemporaryDir prefix;
    const QString executable = prefix.filePath("lib/morphalux/morphalux");
    put(executable, "ELF program");
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../lib/morphalux/morphalux"), prefix.filePath("bin/morphalux")));
    EXPECT_EQ(programToStart(executable), executable) << "a program not installed is started where it stands";

    put(prefix.filePath(QStringLiteral("lib/morphalux/") + kInstalledMark), "installed\n");
    EXPECT_EQ(programToStart(executable), prefix.filePath("bin/morphalux"));
}

}  // namespace
