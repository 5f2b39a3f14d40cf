// What a run of the program does with a folder from a stranger: a played album writes nothing
// into its folder, no file is written through a symbolic link, nothing waits on a pipe or reads
// a device until memory runs out, and one designer at a time works on a program folder.
#include "design/file_copy.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "platform/core/album_store.h"
#include "platform/core/folder_lock.h"
#include "platform/handler_guard.h"
#include "startup_fixture.h"
#include "support/hostile_files.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

namespace {

using hostile::contentsOf;

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ContainedRun : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        ASSERT_TRUE(outside.isValid());
    }
    void close()
    {
        Form::CloseAction action = Form::CloseFree;
        Form1->FormClose(action);
    }
    // Starts the program to its main window.
    void run()
    {
        start();
        ASSERT_FALSE(startupCreationFailed());
        Form1->FormActivate();
        Form1->Timer1->fire();
    }
    QString out(const QString& name) const { return outside.filePath(name); }

    QTemporaryDir outside;
};

// The album's tutorial file links to a note of the user's: the album runs and closes, and neither
// its folder nor the note changes; the tutorial's state goes to the user's own store.
TEST_F(ContainedRun, APlayedAlbumWritesNothingIntoItsFolder)
{
    writeSysDat("[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n[form25]\r\ncheckbox4=1\r\n");
    put(out("notes.txt"), "my notes\n");
    hostile::link(out("notes.txt"), folder.filePath("DATA/tutorial/tutorial.ini"));
    const QMap<QString, QByteArray> before = contentsOf(folder.path());

    run();
    close();

    EXPECT_EQ(contentsOf(folder.path()), before);
    EXPECT_EQ(contentsOf(outside.path()), (QMap<QString, QByteArray>{{"notes.txt", "my notes\n"}}));
    QFile state(albumStateFile(folder.path()));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_TRUE(state.readAll().contains("step=1"));
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// Each file the designer writes, replaced by a link to a file of the user's outside the folder:
// the write is refused, the user is told once and the link is named; link and file stay.
TEST_F(ContainedRun, TheDesignerWritesNoFileThroughALink)
{
    const struct Case {
        const char* name;
        QString link;
        std::function<void()> act;
    } cases[] = {
        {"tutorial's state at the close", folder.filePath("DATA/tutorial/tutorial.ini"), [this] { close(); }},
        {"undo copy", folder.filePath("bak.dat"), [] { runGuarded([] { TakeUndoCopy(); }); }},
        {"settings at the close", Registry::storeFile(), [this] { close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = out(QString::fromLatin1(c.name));
        put(target, "the user's own\n");
        QFile::remove(c.link);
        hostile::link(target, c.link);
        run();
        services->clear();

        c.act();
        const QStringList told = services->errors() + services->messages();
        EXPECT_EQ(told.filter(c.link).size(), 1) << told.join('\n').toStdString();
        EXPECT_EQ(hostile::linkTarget(c.link), target);
        EXPECT_EQ(get(target), "the user's own\n");

        QFile::remove(c.link);
        TearDown();
        SetUp();
    }
}

// A "sys.dat" that is a link to nowhere: the start makes no file through it, ends, and says why,
// naming the link.
TEST_F(ContainedRun, AStartNamesTheLinkThatStandsWhereItsInterfaceFileBelongs)
{
    const QString sysDat = folder.filePath("sys.dat");
    QFile::remove(sysDat);
    hostile::link(out("made-by-the-start.dat"), sysDat);

    start();

    EXPECT_TRUE(startupCreationFailed());
    EXPECT_FALSE(Form1->Timer1->enabled()) << "the start-up would run beside the box";
    const QStringList told = services->errors() + services->messages();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.first().contains("“" + sysDat + "”是一个符号链接")) << told.first().toStdString();
    EXPECT_EQ(hostile::linkTarget(sysDat), out("made-by-the-start.dat"));
    EXPECT_TRUE(contentsOf(outside.path()).isEmpty());
}

// A pipe or a device where the program reads at its start: the start ends at once, and the
// program goes on as with a file it cannot read.
TEST_F(ContainedRun, APipeOrADeviceInTheFolderNeitherHoldsNorEndsTheStart)
{
    const struct {
        const char* stored;
        const char* what;  // a pipe, or the device the name links to
    } cases[] = {
        {"sys.dat", "/dev/zero"},
        {"sys.dat", "pipe"},
        {"DATA/tutorial/tutorial.ini", "pipe"},
        {"DATA/tutorial/tutorial.ini", "/dev/urandom"},
        {"DATA/begin.txt", "pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.what);
        const QString path = folder.filePath(QLatin1String(c.stored));
        QFile::remove(path);
        if (QLatin1String(c.what) == QLatin1String("pipe"))
            hostile::pipe(path);
        else
            hostile::link(QLatin1String(c.what), path);
        {
            const hostile::PipeWatch watch(path, 10000);
            start();
            Form1->FormActivate();
            Form1->Timer1->fire();
            close();
            EXPECT_FALSE(watch.fired()) << "the program waited on the pipe";
        }
        QFile::remove(path);
        TearDown();
        SetUp();
    }
}

// A second designer on a folder that one designs already says where the design is open and
// ends, writing nothing, and nothing of its start runs while the box waits (a second box said
// "介面文件尚未打开。" beside it); a designer that crashed holds nothing.
TEST_F(ContainedRun, ASecondDesignerOnTheFolderSaysWhereItIsOpenAndEnds)
{
    writeSysDat("[sys]\r\nkeep=false\r\n");
    const QString lockFile = folder.filePath(".designer.lock");
    put(lockFile, "otherhost\n4242\n");
    // Held on an open file of its own, as another process holds it.
    const int other = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const QMap<QString, QByteArray> before = contentsOf(folder.path());

    start();
    EXPECT_TRUE(startupCreationFailed());
    EXPECT_FALSE(Form1->Timer1->enabled()) << "the start-up would run beside the box";
    const QStringList told = services->messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("主机“otherhost”上的进程 4242"))) << told.first().toStdString();
    EXPECT_EQ(contentsOf(folder.path()), before);

    // The other designer ends as a crash ends it: its lock goes with it.
    ::close(other);
    TearDown();
    SetUp();
    run();
    EXPECT_EQ(lockedDesignFolder(), folder.path());
    EXPECT_TRUE(get(lockFile).endsWith(QByteArray::number(::getpid()) + "\n"));
}

// A lock file that is no file of the folder's own holds no lock: the designer says what stands
// there and ends, writing nothing (a new working file neither), and a linked lock never empties the
// file it points to.
TEST_F(ContainedRun, ADesignerWhoseLockFileIsNoFileOfItsOwnSaysSoAndEnds)
{
    const struct {
        const char* what;
        const char* said;
        bool withWorkingFile;
    } cases[] = {
        {"link", "是一个符号链接", true}, {"link", "是一个符号链接", false}, {"dangling link", "是一个符号链接", false},
        {"pipe", "不是普通文件", true},   {"folder", "是一个文件夹", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.withWorkingFile ? " beside sys.dat" : " alone"));
        services->clear();
        const QString lockFile = folder.filePath(".designer.lock");
        put(out("victim.txt"), "the user's own\n");
        if (c.withWorkingFile)
            writeSysDat("[sys]\r\nkeep=false\r\n");
        else
            QFile::remove(folder.filePath("sys.dat"));
        const QString what = QLatin1String(c.what);
        if (what == QLatin1String("link"))
            hostile::link(out("victim.txt"), lockFile);
        else if (what == QLatin1String("dangling link"))
            hostile::link(out("none.txt"), lockFile);
        else if (what == QLatin1String("pipe"))
            hostile::pipe(lockFile);
        else
            QDir().mkpath(lockFile);
        const QMap<QString, QByteArray> before = contentsOf(folder.path());
        {
            const hostile::PipeWatch watch(lockFile, 10000);
            start();
            EXPECT_FALSE(watch.fired()) << "the designer waited on the pipe";
        }
        EXPECT_TRUE(startupCreationFailed());
        EXPECT_FALSE(Form1->Timer1->enabled());
        EXPECT_TRUE(lockedDesignFolder().isEmpty());
        const QStringList told = services->messages();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QStringLiteral(".designer.lock"))
                    && told.first().contains(QString::fromUtf8(c.said)))
            << told.first().toStdString();
        EXPECT_EQ(contentsOf(folder.path()), before);
        EXPECT_EQ(get(out("victim.txt")), "the user's own\n");
        EXPECT_FALSE(QFile::exists(out("none.txt")));
        if (what == QLatin1String("folder"))
            QDir(lockFile).removeRecursively();
        else
            QFile::remove(lockFile);
        TearDown();
        SetUp();
    }
}

}  // namespace
