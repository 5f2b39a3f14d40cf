#include "builder_fixture.h"

#include "forms/tform1.h"
#include "support/hostile_files.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <thread>

namespace {

using hostile::contentsOf;

using AlbumContainment = BuilderTest;

void link(const QString& target, const QString& at)
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
}

// An album folder that holds a link where the album writes: the run writes nothing through it,
// so nothing outside the album folder changes; it stops at the link with a message that names
// it, and the window says the album is not complete.
struct LinkInTheWay {
    const char* name;
    const char* link;    // in the album folder
    const char* target;  // below the outside folder
    const char* albumName;
    bool autorun;
};

class WriteThroughLink : public BuilderTest, public ::testing::WithParamInterface<LinkInTheWay> {};

TEST_P(WriteThroughLink, TouchesNothingOutsideTheAlbumFolder)
{
    const LinkInTheWay& c = GetParam();
    // The design names its folder "\data\" where the album folder's link says "DATA".
    startWith(
        "[sys]\r\nkeep=false\r\n"
        "[sbutton1]\r\nvisible=true\r\npicture=\\data\\pic\\s1.bmp\r\nsound=\\pics\\deep\\a.wav\r\n");
    writeDesignFiles({"\\data\\pic\\s1.bmp", "\\pics\\deep\\a.wav", "\\data\\page.txt"});
    QTemporaryDir outside;
    QDir(outside.path()).mkpath("pic");
    QFile victim(outside.filePath("victim"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("#!/bin/sh\necho the user's own file\n");
    victim.close();
    const QString album = newAlbumFolder();
    link(outside.filePath(QLatin1String(c.target)), album + "/" + QLatin1String(c.link));
    const QMap<QString, QByteArray> before = contentsOf(outside.path());

    services->queueMessageBoxAnswer(mb::IdYes);
    save(album, QString::fromUtf8(c.albumName), c.autorun);
    runToEnd();

    EXPECT_EQ(contentsOf(outside.path()), before);
    ASSERT_EQ(services->errors().size(), 1) << services->errors().join('\n').toStdString();
    EXPECT_TRUE(
        services->errors().first().contains("相册目录中的“" + album + "/" + QLatin1String(c.link) + "”是一个链接"))
        << services->errors().first().toStdString();
    EXPECT_FALSE(services->messages().contains(doneMessage(album)));
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
    EXPECT_TRUE(Form33->visible());
    EXPECT_EQ(Form33->Label1->caption(), "相册没有完成，也没有生成播放程序。");
    Form33->closeForm();
}

INSTANTIATE_TEST_SUITE_P(AlbumContainment, WriteThroughLink,
                         ::testing::Values(LinkInTheWay{"FolderOfOtherCase", "DATA", "", "我的相册", false},
                                           LinkInTheWay{"FolderWhereFoldersAreMade", "pics", "pic", "我的相册", false},
                                           LinkInTheWay{"InterfaceFile", "sys.dat", "victim", "我的相册", false},
                                           LinkInTheWay{"LinkToNoFileYet", "hand1.cur", "new", "我的相册", false},
                                           LinkInTheWay{"AutorunFile", "autorun.inf", "victim", "我的相册", true},
                                           LinkInTheWay{"PlayerCopy", "soft3.dat", "victim", "我的相册", false},
                                           LinkInTheWay{"PlayerName", "Zozeviv", "victim", "Zozeviv", false},
                                           LinkInTheWay{"DesktopEntry", "Zozeviv.desktop", "victim", "Zozeviv", false}),
                         [](const ::testing::TestParamInfo<LinkInTheWay>& info) {
                             return std::string(info.param.name);
                         });

// A file of the design reached through a link is left out, wherever the link points: the run
// reads through no link, so a link cannot bring an outside file's content into the album, which
// the user passes on. The end of the run does not say it is done as if every file were copied: it
// names the files left out, each once, in a list that scrolls.
TEST_F(AlbumContainment, LeavesOutEveryFileReachedThroughALinkAndNamesIt)
{
    startWith(
        "[sys]\r\nkeep=false\r\n"
        "[sbutton1]\r\nvisible=true\r\npicture=\\pics\\a.jpg\r\nsound=\\outdir\\b.wav\r\n"
        "[sbutton2]\r\nvisible=true\r\npicture=\\pics\\a.jpg\r\nsound=\\pics\\inside.wav\r\n");
    writeDesignFiles({"\\real\\inside.wav", "\\data\\page.txt"});
    QTemporaryDir outside;
    for (const char* name : {"secret.txt", "photo.jpg", "b.wav"}) {
        QFile secret(outside.filePath(QLatin1String(name)));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("the user's secret");
    }
    link(outside.filePath("secret.txt"), folder.filePath("data/linked.txt"));
    link(outside.filePath("photo.jpg"), folder.filePath("pics/a.jpg"));
    link(outside.path(), folder.filePath("outdir"));
    link("../real/inside.wav", folder.filePath("pics/inside.wav"));
    const QString album = newAlbumFolder();

    build(album);

    QStringList expected = fixedFiles() + QStringList{"data/page.txt"};
    expected.sort();
    EXPECT_EQ(filesUnder(album), expected);
    EXPECT_EQ(services->messages(), QStringList{"是否关闭本软件运行刚完成的电子相册？"});
    const QList<ScriptedServices::Call> lists = services->callsOf("showList");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(
        lists.first().args,
        (QStringList{"文件处理完毕，但下列4个文件没有复制到相册中：\n相册在“" + nativePath(album) + "”中。",
                     "\\pics\\a.jpg（要经过链接“pics/a.jpg”才能读到）", "\\outdir\\b.wav（要经过链接“outdir”才能读到）",
                     "\\pics\\inside.wav（要经过链接“pics/inside.wav”才能读到）",
                     "\\data\\linked.txt（要经过链接“data/linked.txt”才能读到）"}));
    EXPECT_TRUE(services->errors().isEmpty());
}

// Another process swaps a folder for a link to an outside folder and back, over and over, while
// the run copies (as a stranger's script in a shared folder could). Whatever the moment of each
// swap, no outside file is read into the album and nothing is written outside it, not even a
// temporary file; every file is either copied from the program folder or named as left out, and
// the run says it is done only when every file was copied.
struct SwappedFolder {
    const char* name;
    bool inAlbum;  // the folder swapped is the album's (else the program folder's)
};

class FolderSwappedDuringTheRun : public BuilderTest, public ::testing::WithParamInterface<SwappedFolder> {};

TEST_P(FolderSwappedDuringTheRun, ReadsAndWritesOnlyInside)
{
    constexpr int kPictures = 150;
    QString pages = "[button]\r\nfontpic=" + QString::number(kPictures) + "\r\nline=0\r\n[button1]\r\n";
    for (int i = 1; i <= kPictures; ++i)
        pages += QStringLiteral("pic%1=\\pics\\p%1.jpg\r\n").arg(i);
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeText("\\DATA\\sbutton1.ini", pages);
    QTemporaryDir outside;
    for (int i = 1; i <= kPictures; ++i) {
        writeDesignFile(QStringLiteral("\\pics\\p%1.jpg").arg(i));
        QFile decoy(outside.filePath(QStringLiteral("p%1.jpg").arg(i)));
        if (!GetParam().inAlbum) {
            ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
            decoy.write("outside");
        }
    }
    const QMap<QString, QByteArray> outsideBefore = contentsOf(outside.path());
    const QString album = newAlbumFolder();
    const QString base = GetParam().inAlbum ? album : folder.path();
    ASSERT_TRUE(QDir().mkpath(base + "/pics"));
    link(outside.path(), base + "/swap");

    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        const QByteArray a = QFile::encodeName(base + "/pics");
        const QByteArray b = QFile::encodeName(base + "/swap");
        while (!stop)
            ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
    });
    services->queueMessageBoxAnswer(mb::IdNo);
    save(album);
    const QStringList named = runToEnd();
    stop = true;
    swapper.join();

    EXPECT_EQ(contentsOf(outside.path()), outsideBefore);
    // Wherever the swaps left the album's own folder, what it holds came from the program folder.
    QStringList copied;
    for (const QString& file : filesUnder(album)) {
        if (!file.endsWith(".jpg"))
            continue;
        copied.append(file.section('/', -1));
        EXPECT_EQ(bytesOf(album + "/" + file), "\\pics\\" + file.section('/', -1).toUtf8()) << file.toStdString();
    }
    const QList<ScriptedServices::Call> lists = services->callsOf("showList");
    const QStringList leftOut = lists.isEmpty() ? QStringList() : lists.first().args.mid(1);
    if (GetParam().inAlbum) {
        // The album folder holds a link where the run writes: it stops there and says so.
        if (!services->errors().isEmpty()) {
            EXPECT_TRUE(services->errors().first().contains("是一个链接")) << services->errors().first().toStdString();
            EXPECT_FALSE(services->messages().contains(doneMessage(album)));
            Form33->closeForm();
        }
    } else {
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        EXPECT_EQ(copied.size() + leftOut.size(), kPictures);
        EXPECT_EQ(services->messages().contains(doneMessage(album)), leftOut.isEmpty());
        for (const QString& item : leftOut)
            EXPECT_TRUE(item.contains("要经过链接“")) << item.toStdString();
    }
    EXPECT_GE(named.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(AlbumContainment, FolderSwappedDuringTheRun,
                         ::testing::Values(SwappedFolder{"InTheProgramFolder", false},
                                           SwappedFolder{"InTheAlbumFolder", true}),
                         [](const ::testing::TestParamInfo<SwappedFolder>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
