#include "link_tools_fixture.h"

#include "forms/tform8.h"
#include "links/link_editor.h"
#include "links/tform28.h"
#include "platform/core/file_ops.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class QuickLink : public LinkToolsTest {
protected:
    // Files of the given names in a folder below the program folder.
    void files(const QString& folderName, const QStringList& names)
    {
        for (const QString& name : names)
            folder.writeText("\\" + folderName + "\\" + name, "x");
    }

    QStringList numbered(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }

    // Opens the link editor on a main element and the quick link from it, chooses a folder and
    // the page size, and runs the quick link to its end; returns the number of ticks.
    int run(const QString& section, const QString& nativeFolder, int pageSize, bool withPictures = false)
    {
        openLinkEditor(section);
        Form8->SpeedButton1Click();
        EXPECT_TRUE(Form28->ShellTreeView1->selectPath(nativeFolder));
        Form28->ComboBox1->setItemIndex(pageSize - 1);
        Form28->CheckBox1->setChecked(withPictures);
        Form28->BitBtn2->click();
        int ticks = 0;
        while (Form28->Timer1->enabled() && ticks < 100) {
            Form28->Timer1->fire();
            ++ticks;
        }
        return ticks;
    }

    QString pageFile(const QString& section) const { return folder.readText("\\data\\" + section + ".ini"); }
    IniFile pageIni(const QString& section) const { return IniFile(folder.filePath("\\data\\" + section + ".ini")); }
};

TEST_F(QuickLink, OpenerFitsTheWindowToTheEditedKind)
{
    startLinkTools();
    openLinkEditor("spicture4");
    Form8->SpeedButton1Click();
    EXPECT_TRUE(Form28->CheckBox1->visible());
    EXPECT_EQ(Form28->height(), 383);
    EXPECT_EQ(Form28->BitBtn2->top(), 336);
    // Any folder may be chosen; the tree opens at the program folder.
    EXPECT_EQ(Form28->ShellTreeView1->root(), "/");
    EXPECT_EQ(Form28->ShellTreeView1->selectedPath(), folder.path());
    EXPECT_EQ(Form8->Button44->caption(), "");
    EXPECT_FALSE(Form8->enabled());
    EXPECT_TRUE(Form28->visible());
    EXPECT_FALSE(saveScreenshot(Form28, "quick_link").isEmpty());
    Form28->BitBtn1->click();
    EXPECT_TRUE(Form8->enabled());
    Form8->closeForm();

    openLinkEditor("sbutton4");
    Form8->SpeedButton1Click();
    EXPECT_FALSE(Form28->CheckBox1->visible());
    EXPECT_EQ(Form28->GroupBox1->height(), 64);
    EXPECT_EQ(Form28->BitBtn1->top(), 311);
    EXPECT_EQ(Form28->height(), 357);
}

// Eleven pictures three to a page: four pages of 3, 3, 3 and 2 links in four ticks; the editor
// ends on the last stored page, keeps it through its next activation, and the names sort
// without regard to case, pictures of every kind an album shows taken, other files and hidden
// ones left out.
TEST_F(QuickLink, TenFilesThreeToAPage)
{
    startLinkTools();
    files("pic", {"a.bmp", "B.JPG", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg", "i.jpg", "j.jpg", "k.png",
                  "notes.txt", ".hidden.jpg"});
    EXPECT_EQ(run("sbutton2", folder.filePath("pic"), 3), 4);

    const IniFile ini = pageIni("sbutton2");
    EXPECT_EQ(ini.readString("button", "line", ""), "4");
    EXPECT_EQ(ini.readString("button1", "line1", ""), "\\pic\\a.bmp");
    EXPECT_EQ(ini.readString("button2", "line1", ""), "\\pic\\B.JPG");
    EXPECT_EQ(ini.readString("button3", "line3", ""), "\\pic\\i.jpg");
    EXPECT_EQ(ini.readString("button1", "line4", ""), "\\pic\\j.jpg");
    EXPECT_EQ(ini.readString("button2", "line4", "none"), "\\pic\\k.png");
    EXPECT_EQ(ini.readString("button3", "line4", "none"), "");
    EXPECT_EQ(ini.readString("button", "fontpic", ""), "0");
    EXPECT_EQ(Form8->Label28->caption(), "4");
    EXPECT_EQ(Form8->linkBox(1)->text(), "\\pic\\j.jpg");
    EXPECT_FALSE(Form28->visible());
    EXPECT_TRUE(Form8->enabled());

    Form8->FormActivate();
    EXPECT_EQ(Form8->Label28->caption(), "4");
    EXPECT_EQ(Form8->linkBox(1)->text(), "\\pic\\j.jpg");
}

// A run of many pages writes its page file once, at its end, instead of rewriting the whole file
// at every key: with the pictures on, 60 pages of two tabs were 2,520 writes of a growing file.
TEST_F(QuickLink, ARunWritesThePageFileOnce)
{
    startLinkTools();
    files("pic", numbered(60));
    openLinkEditor("spicture1");
    Form8->SpeedButton1Click();
    ASSERT_TRUE(Form28->ShellTreeView1->selectPath(folder.filePath("pic")));
    Form28->ComboBox1->setItemIndex(0);
    Form28->CheckBox1->setChecked(true);
    QStringList flushed;
    setFlushObserver([&flushed](const QString& native) {
        if (native.contains("spicture1.ini"))
            flushed.append(native);
    });
    Form28->BitBtn2->click();
    for (int tick = 0; Form28->Timer1->enabled() && tick < 100; ++tick)
        Form28->Timer1->fire();
    setFlushObserver({});

    EXPECT_EQ(flushed.size(), 1) << flushed.join('\n').toStdString();
    const IniFile ini(folder.filePath("\\data\\spicture1.ini"));
    EXPECT_EQ(ini.readString("picture", "line", ""), "60");
    EXPECT_EQ(ini.readString("picture", "fontpic", ""), "60");
    EXPECT_EQ(ini.readString("picture1", "line60", ""), "\\pic\\60.jpg");
    EXPECT_EQ(ini.readString("picture1", "pic60", ""), "\\pic\\60.jpg");
    EXPECT_TRUE(folder.readText("\\data\\spicture1.ini").contains("pic60=\\pic\\60.jpg"));
}

TEST_F(QuickLink, FortyFiveFilesTwentyToAPageStoreTheLastRowsEmpty)
{
    startLinkTools();
    files("pic", numbered(45));
    EXPECT_EQ(run("slabel1", folder.filePath("pic"), 20), 3);
    const IniFile ini = pageIni("slabel1");
    EXPECT_EQ(ini.readString("label", "line", ""), "3");
    EXPECT_EQ(ini.readString("label20", "line2", ""), "\\pic\\40.jpg");
    EXPECT_EQ(ini.readString("label5", "line3", ""), "\\pic\\45.jpg");
    for (int row = 6; row <= 20; ++row) {
        EXPECT_TRUE(ini.valueExists(QStringLiteral("label%1").arg(row), "line3"));
        EXPECT_EQ(ini.readString(QStringLiteral("label%1").arg(row), "line3", "none"), "");
    }
}

// A run that starts on page 1 of four pages overwrites page 1 (rows beyond the page size keep
// their text), leaves pages 2 to 4 and adds its next page after the last one.
TEST_F(QuickLink, ARunOnAnEarlierPageOverwritesItAndAppends)
{
    startLinkTools();
    QString pages = "[picture]\r\nfontpic=0\r\nline=4\r\n";
    for (int row = 1; row <= 20; ++row) {
        pages += QStringLiteral("[picture%1]\r\n").arg(row);
        for (int page = 1; page <= 4; ++page)
            pages += QStringLiteral("line%1=\\old\\%1-%2.jpg\r\n").arg(page).arg(row);
    }
    folder.writeText("\\data\\spicture1.ini", pages);
    files("pic", numbered(6));
    run("spicture1", folder.filePath("pic"), 3);

    const IniFile ini = pageIni("spicture1");
    EXPECT_EQ(ini.readString("picture", "line", ""), "5");
    EXPECT_EQ(ini.readString("picture3", "line1", ""), "\\pic\\03.jpg");
    EXPECT_EQ(ini.readString("picture4", "line1", ""), "\\old\\1-4.jpg");
    EXPECT_EQ(ini.readString("picture1", "line2", ""), "\\old\\2-1.jpg");
    EXPECT_EQ(ini.readString("picture1", "line4", ""), "\\old\\4-1.jpg");
    EXPECT_EQ(ini.readString("picture1", "line5", ""), "\\pic\\04.jpg");
    EXPECT_EQ(ini.readString("picture3", "line5", ""), "\\pic\\06.jpg");
}

// With the option every file is also its row's picture, and the picture pages match the link
// pages one to one.
TEST_F(QuickLink, TheOptionMakesEveryFileItsRowsPicture)
{
    startLinkTools();
    files("pic", numbered(5));
    run("spicture2", folder.filePath("pic"), 2, true);
    const IniFile ini = pageIni("spicture2");
    EXPECT_EQ(ini.readString("picture", "line", ""), "3");
    EXPECT_EQ(ini.readString("picture", "fontpic", ""), "3");
    for (int page = 1; page <= 3; ++page) {
        for (int row = 1; row <= 2; ++row) {
            const QString section = QStringLiteral("picture%1").arg(row);
            EXPECT_EQ(ini.readString(section, QStringLiteral("pic%1").arg(page), "a"),
                      ini.readString(section, QStringLiteral("line%1").arg(page), "b"));
        }
    }
    EXPECT_EQ(ini.readString("picture1", "pic3", ""), "\\pic\\05.jpg");
    EXPECT_EQ(Form8->Label23->caption(), "3");
}

// The option ticked while a main image was edited and still ticked when the window opens for a
// main button is hidden there, and off: the button's caption-and-picture pages stay as they were.
TEST_F(QuickLink, AHiddenOptionIsOff)
{
    startLinkTools();
    files("pic", numbered(3));
    run("sbutton3", folder.filePath("pic"), 3, true);
    EXPECT_FALSE(Form28->CheckBox1->visible());
    const IniFile ini = pageIni("sbutton3");
    EXPECT_EQ(ini.readString("button", "line", ""), "1");
    EXPECT_EQ(ini.readString("button", "fontpic", ""), "0");
    EXPECT_EQ(ini.readString("button1", "pic1", "<none>"), "<none>");
    EXPECT_EQ(Form8->pictureBox(1)->text(), "");
}

// A folder without pictures takes one tick and stores nothing; the pictures of a folder outside
// the program folder, also one whose name only begins like it, give no row a file when their copy
// is declined.
TEST_F(QuickLink, FoldersWithoutUsablePicturesStoreNothing)
{
    startLinkTools();
    QDir().mkpath(folder.filePath("empty"));
    EXPECT_EQ(run("sbutton1", folder.filePath("empty"), 5), 1);
    EXPECT_EQ(pageIni("sbutton1").readString("button", "line", ""), "0");
    EXPECT_FALSE(Form28->visible());
    Form8->closeForm();

    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.filePath("pics"));
    QFile(elsewhere.filePath("pics/a.jpg")).open(QIODevice::WriteOnly);
    const QString beside = folder.path() + "2";
    QDir().mkpath(beside + "/pics");
    QFile(beside + "/pics/b.jpg").open(QIODevice::WriteOnly);
    for (const QString& outside : {elsewhere.filePath("pics"), beside + "/pics"}) {
        SCOPED_TRACE(outside.toStdString());
        services->clear();
        services->queueMessageBoxAnswer(mb::IdNo);
        openLinkEditor("sbutton1");
        Form8->SpeedButton1Click();
        ASSERT_TRUE(Form28->ShellTreeView1->selectPath(outside));
        Form28->BitBtn2Click();
        Form28->Timer1->fire();
        EXPECT_EQ(services->messages().size(), 1);
        EXPECT_EQ(pageIni("sbutton1").readString("button", "line", ""), "0");
        EXPECT_EQ(Form8->linkBox(1)->text(), "");
        Form8->closeForm();
    }
    QDir(beside).removeRecursively();
}

// The pictures of a folder the user keeps anywhere come into the album's "\pic" folder after one
// question, names kept and a name taken there numbered, and their copies fill the rows.
TEST_F(QuickLink, PicturesOfAFolderOutsideComeInAfterOneQuestion)
{
    startLinkTools();
    folder.writeText("\\pic\\IMG_2.JPG", "a picture of the album");
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.filePath("trip"));
    for (const char* name : {"IMG_1.JPG", "IMG_2.JPG", "IMG_3.bmp", "notes.txt"}) {
        QFile file(elsewhere.filePath(QStringLiteral("trip/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    services->queueMessageBoxAnswer(mb::IdYes);
    EXPECT_EQ(run("spicture2", elsewhere.filePath("trip"), 2, true), 2);

    EXPECT_EQ(services->messages(),
              QStringList{QStringLiteral("复制 3 个文件到相册文件夹？\n它们将复制到“%1/pic”，保留原来的文件名。")
                              .arg(folder.path())});
    const IniFile ini = pageIni("spicture2");
    EXPECT_EQ(ini.readString("picture1", "line1", ""), "\\pic\\IMG_1.JPG");
    EXPECT_EQ(ini.readString("picture2", "line1", ""), "\\pic\\IMG_2(2).JPG");
    EXPECT_EQ(ini.readString("picture1", "pic2", ""), "\\pic\\IMG_3.bmp");
    EXPECT_EQ(folder.readText("\\pic\\IMG_2.JPG"), "a picture of the album");
    EXPECT_EQ(folder.readBytes("\\pic\\IMG_2(2).JPG"), "IMG_2.JPG");
    EXPECT_FALSE(folder.exists("\\pic\\notes.txt"));
}

// A CD album stores whole paths.
TEST_F(QuickLink, ACdAlbumStoresWholePaths)
{
    startLinkTools("[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    Form1->Edit1->clear();
    files("pic", {"a.jpg"});
    run("sbutton1", folder.filePath("pic"), 1);
    EXPECT_EQ(pageIni("sbutton1").readString("button1", "line1", ""), folder.filePath("pic/a.jpg"));
}

// OK without a chosen folder says so and leaves the window usable.
TEST_F(QuickLink, OkWithoutAFolderAsksForOne)
{
    startLinkTools();
    openLinkEditor("sbutton1");
    Form8->SpeedButton1Click();
    Form28->ShellTreeView1->clearSelection();
    Form28->BitBtn2->click();
    EXPECT_EQ(services->messages(), QStringList{"请选择图片文件所在的文件夹。"});
    EXPECT_TRUE(Form28->enabled());
    EXPECT_FALSE(Form28->Timer1->enabled());
}

}  // namespace
