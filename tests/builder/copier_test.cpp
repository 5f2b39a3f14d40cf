#include "builder_fixture.h"

#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "platform/core/file_ops.h"
#include "platform/core/registry.h"
#include "support/rerun.h"
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <unistd.h>

namespace {

using Copier = BuilderTest;

QString deepPath(int folders)
{
    QString path;
    for (int i = 1; i <= folders; ++i)
        path += QStringLiteral("\\d%1").arg(i);
    return path + QStringLiteral("\\deep.bmp");
}

bool designerIsBack()
{
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form29), static_cast<Form*>(Form14),
                         static_cast<Form*>(Form15)}) {
        if (!window->enabled())
            return false;
    }
    return Form6->visible() && Form7->visible() && !Form33->visible() && !Form34->visible();
}

// A copy that cannot be made stops the run with its message and the window open; nothing half
// written is left behind. Closing the window gives the designer back, and the next Finish runs
// from its first step.
struct Blocker {
    const char* name;
    QString picture;
    std::function<void(const QString& album)> block;
    std::function<void(const QString& album)> unblock;
    QString messageEnd;
};

class BlockedCopy : public BuilderTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(BlockedCopy, StopsTheRunUntilTheWindowIsClosed)
{
    const Blocker& c = GetParam();
    startWith(QStringLiteral("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=%1\r\nsound=\\after.wav\r\n")
                  .arg(c.picture));
    writeDesignFiles({c.picture, "\\after.wav"});
    const QString album = newAlbumFolder();
    c.block(album);
    const QStringList before = filesUnder(album);

    save(album);
    runToEnd();

    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().startsWith("无法建立文件“" + album));
    EXPECT_TRUE(services->errors().first().endsWith(c.messageEnd)) << services->errors().first().toStdString();
    EXPECT_TRUE(Form33->visible());
    EXPECT_FALSE(Form33->step());
    EXPECT_EQ(filesUnder(album), before);

    Form33->closeForm();
    EXPECT_TRUE(designerIsBack());
    EXPECT_EQ(Form33->BuildStep, 0);
    EXPECT_EQ(Form33->Label3->caption(), "0");

    c.unblock(album);
    services->clear();
    build(album);
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(nativePath(album + c.picture)));
    EXPECT_TRUE(QFileInfo::exists(album + "/after.wav"));
    EXPECT_TRUE(designerIsBack());
}

INSTANTIATE_TEST_SUITE_P(Copier, BlockedCopy,
                         ::testing::Values(Blocker{"FileWhereAFolderMustBeMade", "\\DATA\\pic\\s1.bmp",
                                                   [](const QString& album) {
                                                       QFile file(album + "/DATA");
                                                       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                                   },
                                                   [](const QString& album) { QFile::remove(album + "/DATA"); },
                                                   "/DATA/pic/s1.bmp”：它所在的文件夹不存在。"},
                                           // Folders are made up to 20 levels down.
                                           Blocker{"PathTwentyOneLevelsDeep", deepPath(20), [](const QString&) {},
                                                   [](const QString& album) {
                                                       QDir().mkpath(
                                                           album + deepPath(20).replace('\\', '/').section('/', 0, -2));
                                                   },
                                                   "/d20/deep.bmp”：它所在的文件夹不存在。"}),
                         [](const ::testing::TestParamInfo<Blocker>& info) { return std::string(info.param.name); });

// A folder the user may not write to. The super-user writes anywhere: run as the super-user, the
// case runs again as an ordinary user.
TEST_F(Copier, ReportsAnAlbumFolderThatCannotBeWritten)
{
    if (::geteuid() == 0) {
        if (!commandStartsPrograms(asOrdinaryUser()))
            GTEST_SKIP() << "the super-user cannot run the case as an ordinary user here (setpriv is refused)";
        EXPECT_TRUE(rerunCurrentTest(asOrdinaryUser()));
        return;
    }
    startWith("[sys]\r\nkeep=false\r\n");
    const QString album = newAlbumFolder();
    QFile::setPermissions(album, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_FALSE(QFileInfo(album).isWritable()) << "this user writes into read-only folders";
    save(album);
    runToEnd();
    QFile::setPermissions(album, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(services->errors(), QStringList{"无法建立文件“" + album + "/sys.dat”：它所在的文件夹不能写入。"});
    EXPECT_TRUE(filesUnder(album).isEmpty());
}

// The user's close stops a run in the middle of a walk: nothing is copied after it.
class ClosedWalk : public BuilderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosedWalk, CopiesNothingMore)
{
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeText("\\DATA\\sbutton1.ini", "[button]\r\nfontpic=2\r\n[button1]\r\npic1=\\a.jpg\r\npic2=\\b.jpg\r\n");
    writeDesignFiles({"\\a.jpg", "\\b.jpg", "\\DATA\\1.txt", "\\DATA\\2.txt"});
    const QString album = newAlbumFolder();
    save(album);
    Timer* walker = Form33->findChild<Timer*>(GetParam());
    while (!walker->enabled())
        ASSERT_TRUE(Form33->step());
    ASSERT_TRUE(Form33->step());
    ASSERT_TRUE(Form33->Timer2->enabled());
    const QStringList copied = filesUnder(album);

    Form33->closeForm();

    EXPECT_FALSE(Form33->step());
    EXPECT_EQ(filesUnder(album), copied);
    EXPECT_TRUE(designerIsBack());
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(Form33->PageWalkKind, "button");
    EXPECT_EQ(Form33->PageWalkNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(Copier, ClosedWalk, ::testing::Values("Timer5", "Timer7"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Copier, KeepsAPlayerAlreadyInTheAlbumFolder)
{
    startWith("[sys]\r\nkeep=false\r\n");
    const QString album = newAlbumFolder();
    QFile old(album + "/我的相册");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older player");
    old.close();

    build(album, "我的相册", true);

    EXPECT_EQ(bytesOf(album + "/我的相册"), "older player");
    EXPECT_EQ(bytesOf(album + "/soft3.dat"), "#!player\n");
    EXPECT_EQ(IniFile(album + "/Autorun.inf").readString("autorun", "open", ""), "我的相册");

    // Without the autorun choice an autorun file already there stays as it is.
    QFile autorun(album + "/Autorun.inf");
    ASSERT_TRUE(autorun.open(QIODevice::WriteOnly));
    autorun.write("[autorun]\r\nopen=other.exe\r\n");
    autorun.close();
    build(album, "我的相册", false);
    EXPECT_EQ(bytesOf(album + "/Autorun.inf"), "[autorun]\r\nopen=other.exe\r\n");
}

// The album reaches the disk whole before the run says it is done: its copies wait for one flush
// of the album's file system at the end of the run, not for two flushes each. Only the files
// written after that flush on their own: the interface file set to play, the player's desktop
// entry, whose folder's flush takes the player's new name along, and the readme.
TEST_F(Copier, FlushesTheAlbumOnceBeforeItSaysItIsDone)
{
    startWith(
        "[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=\\pic\\a.bmp\r\nsound=\\snd\\c.wav\r\n"
        "[sbutton2]\r\nvisible=true\r\npicture=\\pic\\b.bmp\r\n");
    writeDesignFiles({"\\pic\\a.bmp", "\\pic\\b.bmp", "\\snd\\c.wav"});
    const QString album = newAlbumFolder();
    QStringList written;  // the files flushed on their own, by their temporary files
    QStringList folders;  // the folders flushed, and the album's file system
    // The user's settings (the album's name and folder remembered) are no part of the album.
    const QString settings = QFileInfo(Registry::storeFile()).absolutePath();
    setFlushObserver([&](const QString& flushed) {
        if (flushed.startsWith(settings))
            return;
        const QString name = QFileInfo(flushed).fileName();
        if (name.endsWith(".tmp"))
            written.append(name.section('.', 1, -3));
        else
            folders.append(flushed + (services->messages().isEmpty() ? "" : " after the end was told"));
    });
    build(album);
    setFlushObserver({});

    EXPECT_EQ(written, (QStringList{"sys.dat", "我的相册.desktop", "README.txt"}));
    ASSERT_EQ(folders.size(), 4) << folders.join('\n').toStdString();
    EXPECT_EQ(folders[0], album);
    EXPECT_TRUE(folders[1] == album || folders[1].startsWith(album + '/') || folders[1] == QFileInfo(album).path())
        << folders[1].toStdString();
    EXPECT_EQ(folders[2], album);
    EXPECT_EQ(folders[3], album);
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
    EXPECT_EQ(filesUnder(album), (QStringList{"README.txt", "hand1.cur", "hand2.cur", "pic/a.bmp", "pic/b.bmp",
                                              "snd/c.wav", "sys.dat", "我的相册", "我的相册.desktop"}));
}

TEST_F(Copier, YesEndsTheDesignerAndStartsTheAlbum)
{
    startWith("[sys]\r\nkeep=false\r\n");
    const QString album = newAlbumFolder();
    services->queueMessageBoxAnswer(mb::IdYes);
    save(album, "Zozeviv");
    runToEnd();

    const auto starts = services->callsOf("startProgram");
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.first().args.at(0), album + "/Zozeviv");
    EXPECT_EQ(starts.first().args.at(1), album);
    EXPECT_EQ(startupWindowCloses, 1);
}

// An album without its player cannot run: the end says so instead of offering to run it.
TEST_F(Copier, SaysSoWhenTheProgramFolderHasNoPlayer)
{
    startWith("[sys]\r\nkeep=false\r\n");
    QFile::remove(folder.filePath("soft3.dat"));
    const QString album = newAlbumFolder();
    build(album, "Zozeviv");
    EXPECT_EQ(services->messages(),
              (QStringList{doneMessage(album), "相册的播放程序“Zozeviv”没有生成：本软件目录内缺少“soft3.dat”。"}));
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
    EXPECT_EQ(startupWindowCloses, 0);
}

// A copy that cannot take the album's name (a folder of that name is in the way) leaves the
// album without its player: the end says why, not that the program folder lacks one.
TEST_F(Copier, SaysWhyWhenThePlayerCannotTakeTheAlbumsName)
{
    startWith("[sys]\r\nkeep=false\r\n");
    const QString album = newAlbumFolder();
    ASSERT_TRUE(QDir().mkpath(album + "/Zozeviv"));
    build(album, "Zozeviv");
    const QStringList messages = services->messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.first(), doneMessage(album));
    EXPECT_TRUE(messages.last().startsWith("相册的播放程序没有改名为“Zozeviv”（")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().endsWith("），它以“soft3.dat”的名字留在相册目录中。")) << messages.last().toStdString();
    EXPECT_EQ(bytesOf(album + "/soft3.dat"), "#!player\n");
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
    EXPECT_EQ(startupWindowCloses, 0);
}

// A path of the design that climbs out of the program folder, or is no stored path at all,
// copies nothing: copied, it would land outside the album folder.
TEST_F(Copier, CopiesNothingFromOutsideTheProgramFolder)
{
    const QString outside = QFileInfo(folder.path()).fileName() + "-outside.bmp";
    startWith(QStringLiteral("[sys]\r\nkeep=false\r\n"
                             "[sbutton1]\r\nvisible=true\r\npicture=\\..\\%1\r\nsound=%2\r\n")
                  .arg(outside, "-sibling.bmp"));
    QFile escape(folder.path() + "/../" + outside);
    ASSERT_TRUE(escape.open(QIODevice::WriteOnly));
    escape.close();
    QFile beside(folder.path() + "-sibling.bmp");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();

    const QString album = newAlbumFolder();
    build(album);

    EXPECT_FALSE(QFileInfo::exists(album + "/../" + outside));
    EXPECT_FALSE(QFileInfo::exists(album + "-sibling.bmp"));
    EXPECT_EQ(filesUnder(album), fixedFiles());
    escape.remove();
    beside.remove();
}

// The window's own pump runs the machine from the event loop until the album is written, and
// a second activation in the middle does not start the run again.
TEST_F(Copier, RunsFromTheEventLoopWhileTheWindowPaints)
{
    startWith("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=\\s1.bmp\r\n");
    writeDesignFile("\\s1.bmp");
    for (int i = 0; i < 50; ++i)
        writeDesignFile(QStringLiteral("\\DATA\\%1.txt").arg(i));
    const QString album = newAlbumFolder();
    services->queueMessageBoxAnswer(mb::IdNo);
    save(album);

    QElapsedTimer deadline;
    deadline.start();
    bool shot = false;
    while (Form33->visible() && deadline.elapsed() < 120000) {
        QCoreApplication::processEvents();
        if (!shot && Form33->BuildStep > 1000) {
            EXPECT_FALSE(saveScreenshot(Form33, "album_progress_window").isEmpty());
            const int step = Form33->BuildStep;
            Form33->FormActivate();
            EXPECT_EQ(Form33->BuildStep, step);
            shot = true;
        }
    }
    EXPECT_FALSE(Form33->visible());
    EXPECT_FALSE(Form33->pump->running());
    EXPECT_EQ(filesUnder(album).size(), fixedFiles().size() + 51);
    EXPECT_EQ(services->messages().first(), doneMessage(album));
}

}  // namespace
