/*
 * Tests CopyFileChecked and TakeUndoCopy on files in the fixture's folder. Each call runs inside
 * runGuarded, so a failure that ends the calling command stops only the lambda; a wentOn flag left
 * false shows the caller did not go on. DiskFault injects an errno for the duration of its scope,
 * and the scripted services collect the messages and errors that a copy reports.
 */
#include "design/file_copy.h"
#include "designer_fixture.h"

#include "platform/handler_guard.h"
#include "support/disk_fault.h"

#include <QDir>

#include <cerrno>

namespace {

using FileCopy = DesignerTest;

// Lists plain and hidden files sorted by name, so two listings compare equal only when they hold
// the same files.
QStringList filesIn(const QString& path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(FileCopy, CopiesEveryByteAndReplacesAnExistingTargetWithoutAsking)
{
    startDesigner();
    QByteArray bytes;
    // The 70000 bytes run past 65536, and their pattern repeats every 256 bytes, so a copy that
    // stops early or drops a block would not match.
    for (int i = 0; i < 70000; ++i)
        bytes += char(i * 7);
    folder.writeBytes("\\a.dat", bytes);
    folder.writeBytes("\\b.dat", "old content that is longer than nothing");
    folder.writeBytes("\\empty.dat", "");

    runGuarded([&] { CopyFileChecked(native("\\a.dat"), native("\\b.dat")); });
    runGuarded([&] { CopyFileChecked(native("\\empty.dat"), native("\\c.dat")); });

    EXPECT_EQ(folder.readBytes("\\b.dat"), bytes);
    EXPECT_TRUE(folder.exists("\\c.dat"));
    EXPECT_TRUE(folder.readBytes("\\c.dat").isEmpty());
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());
    // After two copies, Edit1 and Edit2 hold the source and target of the last one.
    EXPECT_EQ(Form6->Edit1->text(), native("\\empty.dat"));
    EXPECT_EQ(Form6->Edit2->text(), native("\\c.dat"));
}

// A copy that cannot be completed leaves the target as it was, leaves no partial file behind,
// ends the command that asked for it and says which file and why.
TEST_F(FileCopy, FailingCopyKeepsTheTargetSaysWhyAndStopsTheCaller)
{
    startDesigner();
    folder.writeText("\\a.dat", "[sys]\r\nkeep=false\r\n");
    folder.writeText("\\full.dat", "old");
    QDir().mkpath(native("\\target.dat"));  // a folder where the file should go
    const QStringList before = filesIn(folder.path());
    struct Case {
        const char* target;
        int fault;
        QString reason;
    };
    // The folder case needs no injected fault (0); the full-disk case fails only through ENOSPC.
    for (const Case& c : {Case{"\\target.dat", 0, "那里是一个文件夹"}, Case{"\\full.dat", ENOSPC, "磁盘已满"}}) {
        services->clear();
        bool wentOn = false;
        {
            // The fault is scoped so that it ends before the checks read the folder.
            const DiskFault disk(c.fault);
            runGuarded([&] {
                CopyFileChecked(native("\\a.dat"), native(c.target));
                wentOn = true;
            });
        }
        EXPECT_FALSE(wentOn);
        EXPECT_EQ(
            services->errors(),
            QStringList{
                QStringLiteral("无法把文件“%1”复制到“%2”：%3。").arg(native("\\a.dat"), native(c.target), c.reason)});
    }
    EXPECT_TRUE(QFileInfo(native("\\target.dat")).isDir());
    EXPECT_EQ(folder.readText("\\full.dat"), "old");
    // An unchanged listing shows that no partial or temporary file was left behind.
    EXPECT_EQ(filesIn(folder.path()), before);
}

TEST_F(FileCopy, MissingSourceAndCopyOntoItselfChangeNothing)
{
    startDesigner();
    folder.writeText("\\a.dat", "[sys]\r\nkeep=true\r\n");
    folder.writeText("\\b.dat", "keep me");

    bool wentOn = false;
    runGuarded([&] {
        CopyFileChecked(native("\\missing.dat"), native("\\b.dat"));
        wentOn = true;
    });
    runGuarded([&] {
        CopyFileChecked(native("\\a.dat"), native("\\A.DAT"));  // the same file, as the system names it
        wentOn = true;
    });

    EXPECT_FALSE(wentOn);
    // Each of the two refused copies reports exactly one error.
    EXPECT_EQ(services->errors().size(), 2);
    EXPECT_EQ(folder.readText("\\b.dat"), "keep me");
    EXPECT_EQ(folder.readText("\\a.dat"), "[sys]\r\nkeep=true\r\n");
}

TEST_F(FileCopy, UndoCopyIsTheWorkingFileAndArmsUndoOnly)
{
    // An undo copy left from an earlier run is not offered.
    folder.writeText("\\bak.dat", "[sys]\r\nkeep=false\r\n[old]\r\nx=1\r\n");
    startDesigner("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\n");
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());

    // N18 is enabled by hand so that the test shows the undo copy turns it off.
    Form6->N18->setEnabled(true);
    runGuarded([] { TakeUndoCopy(); });

    // The undo copy is byte for byte the working file.
    EXPECT_EQ(folder.readBytes("\\bak.dat"), folder.readBytes("\\sys.dat"));
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
}

// An undo copy that could not be taken must not arm undo, which would bring back an older copy.
TEST_F(FileCopy, FailedUndoCopyLeavesTheUndoStateAsItWas)
{
    startDesigner();
    // A folder at the undo copy's path makes the copy fail.
    QDir().mkpath(native("\\bak.dat"));
    bool wentOn = false;
    runGuarded([&] {
        TakeUndoCopy();
        wentOn = true;
    });
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_EQ(services->errors(), QStringList{QStringLiteral("无法把文件“%1”复制到“%2”：那里是一个文件夹。")
                                                  .arg(native("\\sys.dat"), native("\\bak.dat"))});
}

}  // namespace
