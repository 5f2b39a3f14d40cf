#include "link_editor_fixture.h"

#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "links/link_editor.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFileInfo>

namespace {

using LinkEditorOpening = LinkEditorTest;

QString newButtonFile()
{
    QString text = "[button]\r\nfontpic=0\r\nline=0\r\n";
    for (int row = 1; row <= 20; ++row)
        text += QStringLiteral("[button%1]\r\nfont1=button%1\r\n").arg(row);
    return text;
}

// An element without a page file gets one with the defaults of its kind; both tabs show page 1
// of 0, a new main button's rows its sub buttons' names; the editor stands in front of the
// disabled main and sprite windows with the designer and the palette hidden.
TEST_F(LinkEditorOpening, ElementWithoutPageFileGetsItsDefaults)
{
    const struct {
        QString section;
        QString target;
        QString kind;
        QString prefix;
        QString file;
        QString text;
        QStringList captions;
    } cases[] = {
        {"sbutton4", "Sbutton4", "sbutton", "b40000", "sbutton4", newButtonFile(), numbered("button")},
        {"slabel2", "Slabel2", "slabel", "l20000", "slabel2", "[label]\r\nfontpic=0\r\nline=0\r\n", twenty("")},
        {"spicture10", "Spicture10", "spicture", "c100000", "spicture10", "[picture]\r\nfontpic=0\r\nline=0\r\n",
         twenty("")},
    };
    startEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        shared().ButtonPage = 5;
        openLinkEditor(c.section);

        EXPECT_EQ(pageFile(c.file), c.text);
        EXPECT_EQ(Form8->caption(), c.target);
        EXPECT_EQ(Form8->Label63->caption(), c.kind);
        EXPECT_EQ(Form8->Label64->caption(), c.prefix);
        EXPECT_EQ(shared().EditorPageFilePath, folder.path() + "\\data\\" + c.file + ".ini");
        for (Label* label : {Form8->Label23, Form8->Label28})
            EXPECT_EQ(label->caption(), "1");
        for (Label* label : {Form8->Label26, Form8->Label31})
            EXPECT_EQ(label->caption(), "0");
        if (c.kind != "spicture") {
            EXPECT_EQ(captions(), c.captions);
        }
        EXPECT_EQ(links(), twenty(""));
        EXPECT_EQ(shared().ButtonPage, 1);
        EXPECT_TRUE(Form8->visible());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());
        EXPECT_FALSE(Form3->enabled());
        EXPECT_FALSE(Form29->enabled());
        EXPECT_TRUE(services->errors().isEmpty());
        Form8->BitBtn1->click();
    }
}

TEST_F(LinkEditorOpening, PageOneOfAnExistingFileIsShownOnBothTabs)
{
    startEditor();
    QString rows = rowSections("button", "font1", numbered("标题"));
    rows.replace("font1=标题7\r\n",
                 "font1=标题7\r\npic1=\\pic\\7.bmp\r\nline1=\\photo\\7.jpg\r\nline2=\\photo\\x.jpg\r\n");
    writePageFile("sbutton3", "[button]\r\nfontpic=2\r\nline=3\r\n" + rows);
    const QString before = pageFile("sbutton3");
    openLinkEditor("sbutton3");

    EXPECT_EQ(pageFile("sbutton3"), before);
    EXPECT_EQ(Form8->Label26->caption(), "2");
    EXPECT_EQ(Form8->Label31->caption(), "3");
    EXPECT_EQ(captions(), numbered("标题"));
    EXPECT_EQ(Form8->pictureBox(7)->text(), "\\pic\\7.bmp");
    EXPECT_EQ(Form8->linkBox(7)->text(), "\\photo\\7.jpg");
    EXPECT_EQ(Form8->linkBox(8)->text(), "");
    EXPECT_EQ(Form8->PageControl1->activePage(), Form8->TabSheet2);
}

// A count that is no number (a page file without its count key, a damaged one) counts as 0, and
// one beyond 9999 as 9999, so that the tabs always show a count the page commands can reach.
TEST_F(LinkEditorOpening, CountsThatAreNoNumberOrTooLargeShowAReachableCount)
{
    startEditor();
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {nullptr, "0"}, {"", "0"}, {"abc", "0"}, {"-4", "0"}, {"12", "12"}, {"123456", "9999"}, {"9999", "9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        const QString count = c.stored ? QStringLiteral("fontpic=%1\r\nline=%1\r\n").arg(c.stored) : QString();
        writePageFile("slabel1", "[label]\r\n" + count + "[label1]\r\nfont1=甲\r\n");
        openLinkEditor("slabel1");
        EXPECT_EQ(Form8->Label26->caption(), c.shown);
        EXPECT_EQ(Form8->Label31->caption(), c.shown);
        EXPECT_EQ(Form8->captionBox(1)->text(), "甲");
        Form8->closeForm();
    }
}

TEST_F(LinkEditorOpening, ImageAndTitleLayoutsAndTheCloseThatPutsTheButtonLayoutBack)
{
    startEditor();
    openLinkEditor("spicture1");
    for (int row = 1; row <= 20; ++row) {
        EXPECT_FALSE(Form8->captionBox(row)->visible());
        EXPECT_TRUE(Form8->captionRowLabel(row)->visible());
        EXPECT_EQ(Form8->captionRowLabel(row)->caption(), QStringLiteral("Picture%1:").arg(row));
        EXPECT_TRUE(Form8->pictureBox(row)->visible());
        EXPECT_EQ(Form8->linkRowLabel(row)->caption(), QStringLiteral("Picture%1:").arg(row));
    }
    Form8->PageControl1->setActivePage(Form8->TabSheet1);
    EXPECT_FALSE(saveScreenshot(Form8, "link_editor_image_captions").isEmpty());
    Form8->closeForm();

    openLinkEditor("slabel2");
    for (int row = 1; row <= 20; ++row) {
        SCOPED_TRACE(row);
        Edit* caption = Form8->captionBox(row);
        EXPECT_TRUE(caption->visible());
        EXPECT_EQ(caption->left(), row % 2 ? 160 : 464);
        EXPECT_EQ(caption->width(), 120);
        EXPECT_EQ(Form8->captionRowLabel(row)->caption(), QStringLiteral("Label%1的标题：").arg(row));
        EXPECT_TRUE(Form8->captionRowLabel(row)->visible());
        EXPECT_FALSE(Form8->pictureBox(row)->visible());
        EXPECT_FALSE(Form8->picturePicker(row)->visible());
        EXPECT_EQ(Form8->linkRowLabel(row)->caption(), QStringLiteral("Label%1:").arg(row));
    }
    // The row labels run down the left column and back up the right one.
    EXPECT_EQ(Form8->Labels[52]->caption(), "Label19的标题：");
    EXPECT_EQ(Form8->Labels[53]->caption(), "Label20的标题：");
    EXPECT_EQ(Form8->Labels[62]->caption(), "Label2的标题：");
    EXPECT_FALSE(saveScreenshot(Form8, "link_editor_title_captions").isEmpty());

    Form8->closeForm();
    EXPECT_FALSE(Form8->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form29->enabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());

    // The next main button finds the button layout, the caption boxes where the close put them.
    openLinkEditor("sbutton1");
    for (int row = 1; row <= 20; ++row) {
        SCOPED_TRACE(row);
        Edit* caption = Form8->captionBox(row);
        EXPECT_TRUE(caption->visible());
        EXPECT_EQ(caption->left(), row % 2 ? 24 : 328);
        EXPECT_EQ(caption->width(), 57);
        EXPECT_FALSE(Form8->captionRowLabel(row)->visible());
        EXPECT_EQ(Form8->captionRowLabel(row)->caption(), QStringLiteral("Picture%1:").arg(row));
        EXPECT_TRUE(Form8->pictureBox(row)->visible());
        EXPECT_TRUE(Form8->picturePicker(row)->visible());
        EXPECT_EQ(Form8->linkRowLabel(row)->caption(), QStringLiteral("Button%1:").arg(row));
    }
    EXPECT_FALSE(Form8->TabSheet3->tabVisible());
}

// The button command on an element that is no main element opens the editor on the element of
// its previous opening, the rows as they were.
TEST_F(LinkEditorOpening, OtherSectionKeepsThePreviousTarget)
{
    startEditor();
    openLinkEditor("slabel3");
    Form8->closeForm();
    openLinkEditor("htm");
    EXPECT_EQ(Form8->caption(), "Slabel3");
    EXPECT_EQ(Form8->Label64->caption(), "l30000");
    EXPECT_EQ(shared().EditorPageFilePath, folder.path() + "\\data\\slabel3.ini");
    EXPECT_TRUE(Form8->captionBox(1)->visible());
}

// At the first opening of a run the editor's own caption names no element: no page file is
// opened, the one opened before stays, and the rows are not loaded.
TEST_F(LinkEditorOpening, CaptionOfNoElementOpensNoPageFile)
{
    startEditor();
    writePageFile("sbutton1", "[button]\r\nline=4\r\n");
    shared().EditorPageFilePath = folder.path() + "\\data\\sbutton1.ini";
    shared().EditorPageFileIni = std::make_unique<IniFile>(shared().EditorPageFilePath);
    IniFile* before = shared().EditorPageFileIni.get();
    Form8->captionBox(1)->setText("kept");
    openLinkEditor("mail");

    EXPECT_EQ(Form8->caption(), "连接设置窗体");
    EXPECT_EQ(shared().EditorPageFileIni.get(), before);
    EXPECT_EQ(Form8->captionBox(1)->text(), "kept");
    EXPECT_EQ(QDir(folder.filePath("DATA")).entryList(QDir::Files), QStringList{"sbutton1.ini"});
}

// Without the guards every activation reads page 1 again and typed texts are gone; while the
// text editor edits a text page nothing happens at all; after a quick link the page file is
// opened again but the rows stay. The close clears both guards.
TEST_F(LinkEditorOpening, ActivationGuards)
{
    startEditor();
    writePageFile("sbutton2", "[button]\r\nfontpic=1\r\nline=1\r\n[button1]\r\nfont1=a\r\nline1=\\a.jpg\r\n");
    openLinkEditor("sbutton2");
    Form8->captionBox(1)->setText("typed");
    Form8->Label28->setCaption("7");
    returnToEditor();
    EXPECT_EQ(Form8->captionBox(1)->text(), "a");
    EXPECT_EQ(Form8->Label28->caption(), "1");

    Form8->captionBox(1)->setText("typed");
    Form8->Edit71->setText("wenben");
    shared().ButtonPage = 3;
    returnToEditor();
    EXPECT_EQ(Form8->captionBox(1)->text(), "typed");
    EXPECT_EQ(shared().ButtonPage, 3);

    Form8->Edit71->clear();
    Form8->Button44->setCaption(QString());
    shared().EditorPageFileIni.reset();
    returnToEditor();
    EXPECT_EQ(Form8->captionBox(1)->text(), "typed");
    EXPECT_EQ(shared().ButtonPage, 1);
    EXPECT_TRUE(shared().EditorPageFileIni);

    Form8->Edit71->setText("wenben");
    Form8->closeForm();
    EXPECT_EQ(Form8->Button44->caption(), "Button44");
    EXPECT_EQ(Form8->Edit71->text(), "");
}

TEST_F(LinkEditorOpening, TheAlbumTypeComesFromTheInterfaceFile)
{
    startEditor("[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    openLinkEditor("sbutton1");
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_EQ(shared().DialogIniPath, Form1->Edit4->text() + "\\sys.dat");
    ASSERT_TRUE(shared().DialogIni);
    EXPECT_EQ(shared().DialogIni->readString("sys", "cdrom", ""), "1");
    Form8->closeForm();

    openedIni(shared().StartupSysIni).writeString("sys", "cdrom", "0");
    openLinkEditor("sbutton1");
    EXPECT_EQ(shared().CdAlbumFlag, 0);
}

// The "文本" buttons show with the text box; an activation never hides them.
TEST_F(LinkEditorOpening, TextButtonsFollowTheTextBox)
{
    startEditor();
    openLinkEditor("sbutton1");
    for (int row = 1; row <= 20; ++row)
        EXPECT_FALSE(Form8->textButton(row)->visible());
    Form8->closeForm();

    Form3->Memo1->show();
    openLinkEditor("sbutton1");
    for (int row = 1; row <= 20; ++row)
        EXPECT_TRUE(Form8->textButton(row)->visible());
    EXPECT_FALSE(saveScreenshot(Form8, "link_editor_links").isEmpty());
    Form8->PageControl1->setActivePage(Form8->TabSheet1);
    EXPECT_FALSE(saveScreenshot(Form8, "link_editor_captions").isEmpty());
    Form8->closeForm();

    Form3->Memo1->hide();
    openLinkEditor("sbutton1");
    EXPECT_TRUE(Form8->textButton(20)->visible());
}

// A program folder without a "\\data\\" folder gets one with the first page file; where none can
// be made (a file stands in its place) the failure is reported and page 1 is not shown.
TEST_F(LinkEditorOpening, TheDataFolderIsMadeForTheFirstPageFile)
{
    startDesigner();
    ASSERT_FALSE(folder.exists("\\data"));
    openLinkEditor("sbutton5");
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(folder.readText("\\data\\sbutton5.ini").contains("[button5]\r\nfont1=button5\r\n"));
    EXPECT_EQ(Form8->captionBox(5)->text(), "button5");
    Form8->closeForm();

    QDir(folder.filePath("data")).removeRecursively();
    folder.writeText("\\data", "a file, not a folder");
    Form8->captionBox(1)->setText("before");
    openLinkEditor("sbutton6");
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(Form8->captionBox(1)->text(), "before");
}

}  // namespace
