#include "builder_fixture.h"

#include "support/disk_fault.h"
#include "support/rerun.h"
#include "support/screenshot.h"

#include <QTemporaryDir>

#include <sys/mount.h>
#include <cerrno>

namespace {

using FullDisk = BuilderTest;

const char* const kDesign =
    "[sys]\r\nkeep=false\r\n"
    "[sbutton1]\r\nvisible=true\r\npicture=\\pic\\a.bmp\r\nsound=\\pic\\b.wav\r\n";

// A run the disk stopped: it said why, the window says the album is not complete, and nothing
// says it is done or offers to run it.
void expectStoppedIncomplete(ScriptedServices& services, const QString& album)
{
    for (const QString& message : services.messages())
        EXPECT_FALSE(message.startsWith("文件处理完毕！")) << message.toStdString();
    EXPECT_TRUE(services.callsOf("startProgram").isEmpty());
    EXPECT_TRUE(Form33->visible());
    EXPECT_FALSE(Form33->step());
    EXPECT_EQ(Form33->caption(), "相册没有完成");
    EXPECT_EQ(Form33->Label1->caption(), "相册没有完成，也没有生成播放程序。");
    EXPECT_TRUE(captionsNotShown(takeScreenshot(Form33, "album_progress_incomplete"), Form33).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(album + "/我的相册"));
    EXPECT_FALSE(QFileInfo::exists(album + "/我的相册.desktop"));
    Form33->closeForm();
}

// A full disk is said plainly, naming the file, wherever the run meets it: at a copy, at the
// album's interface file, at the last flush of the album. The next run into the same folder
// finishes the album.
TEST_F(FullDisk, StopsTheRunSayingSoAndTheNextRunFinishesTheAlbum)
{
    startWith(kDesign);
    writeDesignFiles({"\\pic\\a.bmp", "\\pic\\b.wav"});
    const QString album = newAlbumFolder();
    struct Case {
        const char* name;
        QString fullAt;  // the file or folder below which writes and flushes find the disk full
        int fromStep;    // the step from which the disk is full
        QString error;
    };
    const QList<Case> cases = {
        {"copy", album + "/pic/b.wav", 0,
         QStringLiteral("无法把文件“%1”复制到“%2”：磁盘已满。")
             .arg(folder.filePath("pic/b.wav"), album + "/pic/b.wav")},
        {"interface file", album + "/sys.dat", 2753,
         QStringLiteral("无法写入文件“%1”：磁盘已满。").arg(album + "/sys.dat")},
        {"last flush", QFileInfo(album).path(), 2767, "相册的文件没有全部写入磁盘，请检查磁盘后重新生成相册。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->clear();
        save(album);
        EXPECT_EQ(Form33->caption(), "文件处理中...");
        EXPECT_EQ(Form33->Label1->caption(), "待处理文件...");
        while (Form33->BuildStep < c.fromStep || !Form33->Timer1->enabled())
            ASSERT_TRUE(Form33->step());
        {
            const DiskFault disk(
                ENOSPC, [&](const QString& native) { return native == c.fullAt || native.startsWith(c.fullAt + '/'); });
            runToEnd();
        }
        EXPECT_EQ(services->errors(), QStringList{c.error});
        expectStoppedIncomplete(*services, album);
    }

    services->clear();
    build(album);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
    QStringList expected = fixedFiles() + QStringList{"pic/a.bmp", "pic/b.wav"};
    expected.sort();
    EXPECT_EQ(filesUnder(album), expected);
    EXPECT_EQ(bytesOf(album + "/pic/b.wav"), "\\pic\\b.wav");
}

// The same on a disk that is really full: a small file system of its own, which only the
// super-user may mount; an ordinary user runs the case again as the super-user of a namespace of
// its own.
TEST_F(FullDisk, OnARealFullFileSystem)
{
    QTemporaryDir mountPoint;
    if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k")
        != 0) {
        if (inRerun() || !commandStartsPrograms(inOwnMountNamespace()))
            GTEST_SKIP() << "this user may not mount a small file system, nor make a namespace where it may";
        EXPECT_TRUE(rerunCurrentTest(inOwnMountNamespace()));
        return;
    }
    struct Unmount {
        QString at;
        ~Unmount() { ::umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{mountPoint.path()};

    startWith(kDesign);
    folder.writeBytes("\\pic\\a.bmp", QByteArray(96 * 1024, 'a'));
    writeDesignFile("\\pic\\b.wav");
    const QString album = mountPoint.path() + "/album";
    ASSERT_TRUE(QDir().mkpath(album));
    QFile filler(mountPoint.path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush())
        ;
    filler.close();
    filler.resize(filler.size() - 64 * 1024);

    build(album);
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_EQ(
        services->errors().first(),
        QStringLiteral("无法把文件“%1”复制到“%2”：磁盘已满。").arg(folder.filePath("pic/a.bmp"), album + "/pic/a.bmp"));
    expectStoppedIncomplete(*services, album);
    EXPECT_FALSE(QFileInfo::exists(album + "/pic/a.bmp"));

    filler.remove();
    services->clear();
    build(album);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
    EXPECT_EQ(bytesOf(album + "/pic/a.bmp").size(), 96 * 1024);
    EXPECT_TRUE(QFileInfo(album + "/我的相册").isExecutable());
}

}  // namespace
