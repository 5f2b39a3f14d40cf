#include "builder_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using AlbumFolder = BuilderTest;

// Main button 1 and sub image 3 shown, sub button 2 hidden, a hidden decoration whose picture
// exists, window pictures by their switches, an attachment, the page-indicator, song and sprite
// lists, a button page file and a title page file, text pages.
const char* const kDesign =
    "[sys]\r\nkeep=false\r\n"
    "[sbutton1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s1.bmp\r\nsound=\\sound\\click.wav\r\n"
    "[button2]\r\nvisible=false\r\npicture=\\DATA\\pic\\b2.bmp\r\n"
    "[picture3]\r\nvisible=true\r\npicture=\\pics\\p3.jpg\r\nsound=\\sound\\missing.wav\r\npicture2=\\pics\\p3h.jpg\r\nsound2=\\sound\\hover.wav\r\n"
    "[slabel1]\r\nvisible=true\r\nsound=\\sound\\empty.wav\r\n"
    "[pic2]\r\nvisible=false\r\npicture=\\DATA\\pic\\deco.jpg\r\n"
    "[form1]\r\npicture=true\r\npicline=\\start.jpg\r\nradio=false\r\nradioline=\\start.avi\r\n"
    "[form2]\r\nvisible=1\r\npicline=\\back.jpg\r\n"
    "[form5]\r\nvisible=0\r\npicline=\\end.jpg\r\n"
    "[form14]\r\npicline=\\about.jpg\r\n"
    "[htmii]\r\nvisible=true\r\nsound=\\sound\\htm.wav\r\n"
    "[egisforpic]\r\nvisible=true\r\n"
    "[soft2]\r\nvisible=false\r\n"
    "[pageforpic]\r\nvisible=true\r\npicture=\\pages\\frame.jpg\r\n"
    "[pages]\r\ntime=2\r\npage1=\\pages\\1.jpg\r\npage2=\\pages\\2.jpg\r\npage3=\\pages\\3.jpg\r\n"
    "[song]\r\nhow=2\r\nsong0=\\music\\a.mp3\r\nsong1=\\music\\b.mp3\r\nsong2=\\music\\c.mp3\r\n"
    "[rimform]\r\nvisible=true\r\n"
    "[move]\r\npic0=\\DATA\\pic\\rim.bmp\r\nmove=1\r\npic1=\\sprite\\1.bmp\r\npic2=\\sprite\\2.bmp\r\n";

void writeDesign(const ProgramFolder& folder)
{
    for (const char* file : {"\\DATA\\pic\\s1.bmp",
                             "\\sound\\click.wav",
                             "\\DATA\\pic\\b2.bmp",
                             "\\pics\\p3.jpg",
                             "\\pics\\p3h.jpg",
                             "\\sound\\hover.wav",
                             "\\DATA\\pic\\deco.jpg",
                             "\\start.jpg",
                             "\\start.avi",
                             "\\back.jpg",
                             "\\end.jpg",
                             "\\about.jpg",
                             "\\sound\\htm.wav",
                             "\\pages\\frame.jpg",
                             "\\pages\\1.jpg",
                             "\\pages\\2.jpg",
                             "\\pages\\3.jpg",
                             "\\music\\a.mp3",
                             "\\music\\b.mp3",
                             "\\music\\c.mp3",
                             "\\DATA\\pic\\rim.bmp",
                             "\\sprite\\1.bmp",
                             "\\sprite\\2.bmp",
                             "\\pics\\page1.jpg",
                             "\\links\\doc.pdf",
                             "\\links\\title.pdf",
                             "\\pics\\title.jpg",
                             "\\DATA\\1b100001.txt",
                             "\\DATA\\begin.txt",
                             "\\DATA\\other.ini",
                             "\\DATA\\sub\\deep.txt"})
        folder.writeBytes(QLatin1String(file), QByteArray(file));
    folder.writeBytes("\\sound\\empty.wav", QByteArray());
    folder.writeBytes("\\egis.dat", "attachment");
    folder.writeText(
        "\\DATA\\sbutton1.ini",
        "[button]\r\nfontpic=1\r\nline=1\r\n[button1]\r\npic1=\\pics\\page1.jpg\r\nline1=\\links\\doc.pdf\r\n");
    folder.writeText(
        "\\DATA\\slabel2.ini",
        "[label]\r\nfontpic=1\r\nline=1\r\n[label1]\r\npic1=\\pics\\title.jpg\r\nline1=\\links\\title.pdf\r\n");
}

TEST_F(AlbumFolder, HoldsEveryFileTheDesignUsesAndNothingElse)
{
    startWith(QString::fromUtf8(kDesign));
    writeDesign(folder);
    const QByteArray working = folder.readBytes("\\sys.dat");
    const QString album = newAlbumFolder();
    // Files already in the album folder are replaced, and nothing else there is touched.
    QDir().mkpath(album + "/DATA/pic");
    QFile stale(album + "/DATA/pic/s1.bmp");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("an older copy that is longer than the new one");
    stale.close();
    QFile mine(album + "/notes.txt");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    build(album, "我的相册", true);

    QStringList expected = fixedFiles()
                           + QStringList{
                               "DATA/pic/s1.bmp",   "sound/click.wav",  "pics/p3.jpg",       "pics/p3h.jpg",
                               "sound/hover.wav",   "sound/empty.wav",  "DATA/pic/deco.jpg", "start.jpg",
                               "back.jpg",          "about.jpg",        "sound/htm.wav",     "EGIS.dat",
                               "pages/frame.jpg",   "pages/1.jpg",      "pages/2.jpg",       "music/a.mp3",
                               "music/b.mp3",       "DATA/pic/rim.bmp", "sprite/1.bmp",      "DATA/sbutton1.ini",
                               "pics/page1.jpg",    "links/doc.pdf",    "DATA/slabel2.ini",  "links/title.pdf",
                               "DATA/1b100001.txt", "DATA/begin.txt",   "Autorun.inf",       "notes.txt"};
    expected.sort();
    EXPECT_EQ(filesUnder(album), expected);

    for (const char* file :
         {"\\DATA\\pic\\s1.bmp", "\\pics\\p3h.jpg", "\\music\\b.mp3", "\\links\\title.pdf", "\\DATA\\begin.txt"})
        EXPECT_EQ(bytesOf(nativePath(album + QLatin1String(file))), QByteArray(file)) << file;
    EXPECT_TRUE(bytesOf(album + "/sound/empty.wav").isEmpty());
    EXPECT_EQ(bytesOf(nativePath(album + "\\EGIS.dat")), "attachment");
    EXPECT_EQ(bytesOf(album + "/notes.txt"), "mine");

    // The album's interface file plays; the working file is left as it was.
    EXPECT_EQ(folder.readBytes("\\sys.dat"), working);
    const IniFile copy(album + "/sys.dat");
    const IniFile original(folder.filePath("sys.dat"));
    EXPECT_EQ(copy.readString("sys", "keep", ""), "true");
    EXPECT_EQ(copy.readSections(), original.readSections());
    for (const QString& section : original.readSections()) {
        if (section != "sys") {
            EXPECT_EQ(copy.readSectionValues(section), original.readSectionValues(section)) << section.toStdString();
        }
    }

    // The player is the program folder's "soft3.dat" under the album's name, and runs.
    const QFileInfo player(album + "/我的相册");
    EXPECT_EQ(bytesOf(player.filePath()), "#!player\n");
    EXPECT_TRUE(player.isExecutable());
    const IniFile autorun(album + "/Autorun.inf");
    EXPECT_EQ(autorun.readString("autorun", "open", ""), "我的相册");
    EXPECT_EQ(autorun.readString("autorun", "icon", ""), "我的相册");

    // The end: the progress window closes, then the message and the question; No gives the
    // designer its windows back.
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(services->messages(), (QStringList{doneMessage(album), "是否关闭本软件运行刚完成的电子相册？"}));
    EXPECT_EQ(services->callsOf("messageBox").last().args.at(2).toInt(), mb::YesNoCancel | mb::IconInformation);
    EXPECT_FALSE(Form33->visible());
    EXPECT_FALSE(Form34->visible());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form29), static_cast<Form*>(Form14),
                         static_cast<Form*>(Form15)})
        EXPECT_TRUE(window->enabled()) << window->objectName().toStdString();
    EXPECT_EQ(startupWindowCloses, 0);
}

// The window's pump runs the machine tick by tick: a tick copies one file, so ticks copy the
// files that single steps copy, in the same order, into the same album folder.
TEST_F(AlbumFolder, EachTickCopiesOneFileInTheOrderOfTheSteps)
{
    startWith(QString::fromUtf8(kDesign));
    writeDesign(folder);
    const QString bySteps = newAlbumFolder();
    const QStringList stepped = build(bySteps, "我的相册", true);

    services->queueMessageBoxAnswer(mb::IdNo);
    const QString byTicks = newAlbumFolder();
    save(byTicks, "我的相册", true);
    QStringList ticked;
    bool more = true;
    for (int tick = 0; more && tick < 100'000; ++tick) {
        const int copies = Form33->copiesBegun;
        more = Form33->tick();
        ASSERT_LE(Form33->copiesBegun - copies, 1);
        if (Form33->copiesBegun != copies)
            ticked.append(Form33->Label1->caption());
    }
    EXPECT_FALSE(more);
    EXPECT_FALSE(Form33->visible());

    EXPECT_EQ(ticked, stepped);
    const QStringList files = filesUnder(bySteps);
    ASSERT_EQ(filesUnder(byTicks), files);
    // Each album's desktop entry carries a mark of its own, by which it finds its folder.
    const auto unmarked = [](const QByteArray& bytes) {
        return QString::fromUtf8(bytes).replace(QRegularExpression("X-Morphalux-Album=[0-9a-f]{32}"),
                                                "X-Morphalux-Album=");
    };
    for (const QString& file : files) {
        EXPECT_EQ(unmarked(bytesOf(byTicks + "/" + file)), unmarked(bytesOf(bySteps + "/" + file)))
            << file.toStdString();
        if (file.endsWith(".desktop")) {
            EXPECT_NE(bytesOf(byTicks + "/" + file), bytesOf(bySteps + "/" + file));
        }
    }
}

// A button page file copies the file, then the pictures of every row, then the links of every
// row; a title page file the file and its links only.
TEST_F(AlbumFolder, WalksPageFilesRowByRow)
{
    startWith("[sys]\r\nkeep=false\r\n");
    folder.writeText(
        "\\DATA\\sbutton3.ini",
        "[button]\r\nfontpic=2\r\nline=1\r\n"
        "[button1]\r\npic1=\\p\\1-1.jpg\r\npic2=\\p\\1-2.jpg\r\nline1=\\l\\1.pdf\r\nline2=\\l\\left-over.pdf\r\n"
        "[button2]\r\npic1=\\p\\2-1.jpg\r\npic2=\\p\\missing.jpg\r\nline1=\\l\\2.pdf\r\n"
        "[button20]\r\npic2=\\p\\20-2.jpg\r\npic3=\\p\\left-over.jpg\r\nline1=\\l\\20.pdf\r\n");
    folder.writeText("\\DATA\\spicture10.ini",
                     "[picture]\r\nfontpic=0\r\nline=1\r\n[picture4]\r\npic1=\\p\\no.jpg\r\nline1=\\l\\i4.pdf\r\n");
    folder.writeText("\\DATA\\slabel1.ini",
                     "[label]\r\nfontpic=1\r\nline=1\r\n[label1]\r\npic1=\\p\\no.jpg\r\nline1=\\l\\t1.pdf\r\n");
    writeDesignFiles({"\\p\\1-1.jpg", "\\p\\1-2.jpg", "\\p\\2-1.jpg", "\\p\\20-2.jpg", "\\p\\left-over.jpg",
                      "\\p\\no.jpg", "\\l\\1.pdf", "\\l\\2.pdf", "\\l\\20.pdf", "\\l\\left-over.pdf", "\\l\\i4.pdf",
                      "\\l\\t1.pdf"});

    const QStringList copied = build(newAlbumFolder());

    const QStringList pageFiles = {"\\DATA\\sbutton3.ini",   "\\p\\1-1.jpg", "\\p\\1-2.jpg",        "\\p\\2-1.jpg",
                                   "\\p\\20-2.jpg",          "\\l\\1.pdf",   "\\l\\2.pdf",          "\\l\\20.pdf",
                                   "\\DATA\\spicture10.ini", "\\l\\i4.pdf",  "\\DATA\\slabel1.ini", "\\l\\t1.pdf"};
    const QStringList walked = copied.mid(copied.indexOf("\\hand2.cur") + 1, pageFiles.size());
    EXPECT_EQ(walked, pageFiles);
    EXPECT_FALSE(copied.contains("\\p\\left-over.jpg"));
    EXPECT_FALSE(copied.contains("\\l\\left-over.pdf"));
    EXPECT_FALSE(copied.contains("\\p\\no.jpg"));
}

TEST_F(AlbumFolder, CopiesSkinsOfTheInterfaceSwitchWithTheFilesTheyName)
{
    startWith(
        "[sys]\r\nkeep=false\r\n"
        "[shellforlabel]\r\nvisible=true\r\n"
        "[shell]\r\nskins1=\\skins\\a.dat\r\nskins2=\\skins\\missing.dat\r\nskins3=\\skins\\cd.dat\r\nskins6=\\skins\\f.dat\r\n");
    // A list inside the skin walk returns to the skin: the sprite picture after it is still
    // copied.
    folder.writeText("\\skins\\a.dat",
                     "[sys]\r\nkeep=true\r\n[sbutton1]\r\nvisible=true\r\npicture=\\skins\\a\\s1.bmp\r\n"
                     "[pageforpic]\r\nvisible=true\r\n[pages]\r\ntime=1\r\npage1=\\skins\\a\\page.jpg\r\n"
                     "[rimform]\r\nvisible=true\r\n[move]\r\npic0=\\skins\\a\\rim.bmp\r\n");
    folder.writeText("\\skins\\cd.dat",
                     "[sys]\r\nkeep=true\r\ncdrom=1\r\n[sbutton1]\r\nvisible=true\r\npicture=\\skins\\cd\\s1.bmp\r\n");
    folder.writeText("\\skins\\f.dat", "[sys]\r\nkeep=true\r\n[song]\r\nhow=1\r\nsong0=\\skins\\f\\song.mp3\r\n");
    writeDesignFiles({"\\skins\\a\\s1.bmp", "\\skins\\a\\page.jpg", "\\skins\\a\\rim.bmp", "\\skins\\cd\\s1.bmp",
                      "\\skins\\f\\song.mp3"});

    const QString album = newAlbumFolder();
    const QStringList copied = build(album);

    EXPECT_EQ(copied.mid(0, 8),
              (QStringList{"\\skins\\a.dat", "\\skins\\a\\s1.bmp", "\\skins\\a\\page.jpg", "\\skins\\a\\rim.bmp",
                           "\\skins\\cd.dat", "\\skins\\f.dat", "\\skins\\f\\song.mp3", "\\sys.dat"}));
    EXPECT_FALSE(QFileInfo::exists(album + "/skins/cd"));
    EXPECT_FALSE(QFileInfo::exists(album + "/skins/missing.dat"));

    // Without a visible interface-switch element no skin belongs to the album.
    IniFile(folder.filePath("sys.dat")).writeString("shellforlabel", "visible", "false");
    const QString second = newAlbumFolder();
    build(second);
    EXPECT_FALSE(QFileInfo::exists(second + "/skins"));
}

// A CD album plays from the disc where its files lie: its folder gets the attachments, the
// interface file, the cursors, the player and every text and INI file of the data folder.
TEST_F(AlbumFolder, CdAlbumTakesItsDataFolderButNoElementFiles)
{
    const QString design =
        "[sys]\r\nkeep=false\r\ncdrom=1\r\n"
        "[sbutton1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s1.bmp\r\n"
        "[song]\r\nhow=1\r\nsong0=\\music\\a.mp3\r\n"
        "[soft]\r\nvisible=true\r\n[shell]\r\nvisible=true\r\nskins1=%1\r\n";
    startWith(design.arg(folder.filePath("skins/hd.dat")));
    folder.writeText("\\skins\\hd.dat", "[sys]\r\nkeep=true\r\n[slabel1]\r\nvisible=true\r\nsound=\\sound\\hd.wav\r\n");
    writeDesignFiles(
        {"\\DATA\\pic\\s1.bmp", "\\music\\a.mp3", "\\sound\\hd.wav", "\\DATA\\1b100001.txt", "\\DATA\\extra.ini"});
    folder.writeText("\\DATA\\sbutton1.ini", "[button]\r\nfontpic=1\r\n[button1]\r\npic1=\\DATA\\pic\\s1.bmp\r\n");
    folder.writeBytes("\\SOFT.dat", "attachment");

    const QString album = newAlbumFolder();
    build(album);

    // The skin names a whole path, so its file is not under the program folder; walking it,
    // a hard-disk skin, leaves the album a CD album.
    QStringList expected = fixedFiles()
                           + QStringList{"SOFT.dat", "data/1b100001.txt", "data/extra.ini", "data/sbutton1.ini",
                                         "sound/hd.wav"};
    expected.sort();
    EXPECT_EQ(filesUnder(album), expected);

    // A hard-disk album built next in the same run lists only the text pages of the data
    // folder, and takes the page files through its page-file steps.
    IniFile(folder.filePath("sys.dat")).writeString("sys", "cdrom", "0");
    IniFile(folder.filePath("sys.dat")).writeString("shell", "visible", "false");
    const QString second = newAlbumFolder();
    build(second);
    expected = fixedFiles()
               + QStringList{"DATA/pic/s1.bmp", "DATA/sbutton1.ini", "DATA/1b100001.txt", "SOFT.dat", "music/a.mp3"};
    expected.sort();
    EXPECT_EQ(filesUnder(second), expected);
}

TEST_F(AlbumFolder, WeighsTheRunByItsPageFilesAndDataFiles)
{
    startWith("[sys]\r\nkeep=false\r\n");
    // The pages as the link editor writes them, each page's keys in the rows; a count beyond the
    // pages the rows name weighs nothing more.
    folder.writeText("\\DATA\\sbutton1.ini", "[button]\r\nfontpic=3\r\nline=2\r\n[button1]\r\npic3=\r\nline2=\r\n");
    folder.writeText("\\DATA\\sbutton2.ini",
                     "[button]\r\nfontpic=2147483647\r\nline=2147483647\r\n[button4]\r\npic1=\r\n");
    for (int i = 1; i <= 5; ++i)
        writeDesignFile(QStringLiteral("\\DATA\\%1.txt").arg(i));

    for (int finish = 0; finish < 2; ++finish) {
        save(newAlbumFolder());
        EXPECT_EQ(Form33->ProgressBar2->max(), 2780 + 60 + 40 + 20 + 5);
        Form33->closeForm();
    }
}

}  // namespace
