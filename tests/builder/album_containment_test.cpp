#include "builder_fixture.h"

#include "forms/tform1.h"

#include <QTemporaryDir>

namespace {

using AlbumContainment = BuilderTest;

QByteArray bytesIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder, links left as links, with its bytes: what a run must not change.
QMap<QString, QByteArray> contentsOf(const QString& root)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        contents.insert(name, entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8()
                              : entry.isDir()   ? QByteArray("<folder>")
                                                : bytesIn(entry.filePath()));
    }
    return contents;
}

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
    EXPECT_FALSE(services->messages().contains("文件处理完毕！"));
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

// A link in the program folder that points out of it brings the outside file's content into the
// album, which the user passes on: such a file is left out and named once at the end. A link
// that stays inside the program folder is copied like the file it points to.
TEST_F(AlbumContainment, CopiesOnlyFilesWhoseRealPathIsInTheProgramFolder)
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

    QStringList expected = fixedFiles() + QStringList{"data/page.txt", "pics/inside.wav"};
    expected.sort();
    EXPECT_EQ(filesUnder(album), expected);
    EXPECT_EQ(bytesOf(album + "/pics/inside.wav"), "\\real\\inside.wav");
    EXPECT_FALSE(QFileInfo(album + "/pics/inside.wav").isSymLink());
    EXPECT_EQ(services->messages(), (QStringList{doneMessage(album),
                                                 "下列文件经链接指向本软件目录以外，没有复制到相册中：\n"
                                                 "\\pics\\a.jpg\n\\outdir\\b.wav\n\\data\\linked.txt",
                                                 "是否关闭本软件运行刚完成的电子相册？"}));
    EXPECT_TRUE(services->errors().isEmpty());
}

}  // namespace
