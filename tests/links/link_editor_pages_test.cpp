#include "link_editor_fixture.h"

#include "links/link_editor.h"

namespace {

using LinkEditorPages = LinkEditorTest;

// A main image with five link pages and five picture pages: row R of page P links "\l<P>_<R>"
// and shows "\p<P>_<R>".
QString fivePageImage()
{
    QString text = "[picture]\r\nfontpic=5\r\nline=5\r\n";
    for (int row = 1; row <= 20; ++row) {
        text += QStringLiteral("[picture%1]\r\n").arg(row);
        for (int page = 1; page <= 5; ++page)
            text += QStringLiteral("pic%1=\\p%1_%2\r\nline%1=\\l%1_%2\r\n").arg(page).arg(row);
    }
    return text;
}

QStringList pageOf(const QString& stem, int page)
{
    QStringList texts;
    for (int row = 1; row <= 20; ++row)
        texts << QStringLiteral("\\%1%2_%3").arg(stem).arg(page).arg(row);
    return texts;
}

// Both tabs page on their own, only within 1 .. count, and load the rows of the page they move
// to; paging writes nothing.
TEST_F(LinkEditorPages, PreviousAndNextMoveWithinTheCount)
{
    startEditor();
    writePageFile("spicture1", fivePageImage());
    openLinkEditor("spicture1");
    Form8->SpeedButton4Click();
    EXPECT_EQ(Form8->Label23->caption(), "1");

    for (int i = 0; i < 6; ++i)
        Form8->SpeedButton10Click();
    EXPECT_EQ(Form8->Label28->caption(), "5");
    EXPECT_EQ(links(), pageOf("l", 5));
    EXPECT_EQ(Form8->Label23->caption(), "1");
    EXPECT_EQ(pictures(), pageOf("p", 1));

    Form8->SpeedButton5Click();
    Form8->SpeedButton5Click();
    Form8->SpeedButton4Click();
    EXPECT_EQ(Form8->Label23->caption(), "2");
    EXPECT_EQ(pictures(), pageOf("p", 2));
    Form8->SpeedButton9Click();
    EXPECT_EQ(Form8->Label28->caption(), "4");
    EXPECT_EQ(links(), pageOf("l", 4));
    EXPECT_EQ(pageFile("spicture1"), fivePageImage());
}

// "删除最后一页" deletes the last page whatever page is shown, writes the count and shows the
// new last page; the other tab's pages stay.
TEST_F(LinkEditorPages, DeleteLastPageDeletesTheLastPageOfItsTabOnly)
{
    startEditor();
    writePageFile("spicture1", fivePageImage());
    openLinkEditor("spicture1");
    Form8->SpeedButton10Click();
    Form8->SpeedButton13Click();

    EXPECT_EQ(Form8->Label31->caption(), "4");
    EXPECT_EQ(Form8->Label28->caption(), "4");
    EXPECT_EQ(links(), pageOf("l", 4));
    QString expected = fivePageImage();
    for (int row = 1; row <= 20; ++row)
        expected.remove(QStringLiteral("line5=\\l5_%1\r\n").arg(row));
    expected.replace("line=5", "line=4");
    EXPECT_EQ(pageFile("spicture1"), expected);

    Form8->SpeedButton11Click();
    EXPECT_EQ(Form8->Label26->caption(), "4");
    EXPECT_EQ(Form8->Label23->caption(), "4");
    EXPECT_EQ(pictures(), pageOf("p", 4));
    for (int row = 1; row <= 20; ++row)
        expected.remove(QStringLiteral("pic5=\\p5_%1\r\n").arg(row));
    expected.replace("fontpic=5", "fontpic=4");
    EXPECT_EQ(pageFile("spicture1"), expected);
}

// The keys a kind deletes from the caption tab: buttons "font" and "pic", images "pic", titles
// "font"; deleting the only page empties the rows and shows page 1 of 0.
TEST_F(LinkEditorPages, DeletingTheOnlyPageByKind)
{
    const struct {
        QString section;
        QString file;
        QString text;
        QString left;
    } cases[] = {
        {"sbutton1", "sbutton1",
         "[button]\r\nfontpic=1\r\nline=1\r\n[button1]\r\nfont1=a\r\npic1=\\a.bmp\r\nline1=\\a.jpg\r\n",
         "[button]\r\nfontpic=0\r\nline=1\r\n[button1]\r\nline1=\\a.jpg\r\n"},
        {"spicture1", "spicture1",
         "[picture]\r\nfontpic=1\r\nline=1\r\n[picture1]\r\nfont1=a\r\npic1=\\a.bmp\r\nline1=\\a.jpg\r\n",
         "[picture]\r\nfontpic=0\r\nline=1\r\n[picture1]\r\nfont1=a\r\nline1=\\a.jpg\r\n"},
        {"slabel1", "slabel1",
         "[label]\r\nfontpic=1\r\nline=1\r\n[label1]\r\nfont1=a\r\npic1=\\a.bmp\r\nline1=\\a.jpg\r\n",
         "[label]\r\nfontpic=0\r\nline=1\r\n[label1]\r\npic1=\\a.bmp\r\nline1=\\a.jpg\r\n"},
    };
    startEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        writePageFile(c.file, c.text);
        openLinkEditor(c.section);
        Form8->SpeedButton11Click();
        EXPECT_EQ(pageFile(c.file), c.left);
        EXPECT_EQ(Form8->Label26->caption(), "0");
        EXPECT_EQ(Form8->Label23->caption(), "1");
        if (c.section != "spicture1") {
            EXPECT_EQ(captions(), twenty(""));
        }
        if (c.section != "slabel1") {
            EXPECT_EQ(pictures(), twenty(""));
        }
        Form8->closeForm();
    }
}

// A new page file: nothing to page or delete; "增加一页" shows page 1 with empty rows and OK
// saves it as the first page. Captions with their pictures are saved for all twenty rows, also
// empty ones.
TEST_F(LinkEditorPages, FirstPageOfANewButtonFile)
{
    startEditor();
    openLinkEditor("sbutton1");
    const QString created = pageFile("sbutton1");
    for (auto command : {&TForm8::SpeedButton5Click, &TForm8::SpeedButton4Click, &TForm8::SpeedButton11Click})
        (Form8->*command)();
    EXPECT_EQ(Form8->Label23->caption(), "1");
    EXPECT_EQ(Form8->Label26->caption(), "0");
    EXPECT_EQ(pageFile("sbutton1"), created);

    Form8->SpeedButton12Click();
    EXPECT_EQ(Form8->Label23->caption(), "1");
    EXPECT_EQ(captions(), twenty(""));
    Form8->captionBox(1)->setText("封面");
    Form8->pictureBox(2)->setText("\\pic\\2.bmp");
    Form8->BitBtn2Click();

    EXPECT_EQ(Form8->Label26->caption(), "1");
    QStringList fonts = twenty("");
    fonts[0] = "封面";
    QStringList pics = twenty("");
    pics[1] = "\\pic\\2.bmp";
    QString expected = "[button]\r\nfontpic=1\r\nline=0\r\n";
    for (int row = 1; row <= 20; ++row)
        expected += QStringLiteral("[button%1]\r\nfont1=%2\r\npic1=%3\r\n").arg(row).arg(fonts[row - 1], pics[row - 1]);
    EXPECT_EQ(pageFile("sbutton1"), expected);
    EXPECT_TRUE(Form8->visible());
}

// The caption tab's OK saves the keys of the kind only: an image's hidden caption boxes and a
// title's hidden picture boxes are not written.
TEST_F(LinkEditorPages, CaptionOkWritesTheKeysOfTheKind)
{
    startEditor();
    const struct {
        QString section;
        QString expected;
    } cases[] = {
        {"spicture2", "[picture]\r\nfontpic=1\r\nline=0\r\n" + rowSections("picture", "pic1", numbered("\\p"))},
        {"slabel2", "[label]\r\nfontpic=1\r\nline=0\r\n" + rowSections("label", "font1", numbered("t"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        openLinkEditor(c.section);
        Form8->SpeedButton12Click();
        for (int row = 1; row <= 20; ++row) {
            Form8->captionBox(row)->setText(QStringLiteral("t%1").arg(row));
            Form8->pictureBox(row)->setText(QStringLiteral("\\p%1").arg(row));
        }
        Form8->BitBtn2Click();
        EXPECT_EQ(pageFile(c.section), c.expected);
        Form8->closeForm();
    }
}

// The link tab's OK saves nothing while row 1 has no link, whatever the other rows hold; with
// it, all twenty rows and the count.
TEST_F(LinkEditorPages, LinkOkNeedsALinkInRowOne)
{
    startEditor();
    openLinkEditor("slabel4");
    const QString created = pageFile("slabel4");
    Form8->SpeedButton14Click();
    Form8->linkBox(2)->setText("\\b.jpg");
    Form8->BitBtn4Click();
    EXPECT_EQ(pageFile("slabel4"), created);
    EXPECT_EQ(Form8->Label31->caption(), "0");
    // The links typed into the other rows are not dropped without a word.
    EXPECT_EQ(services->messages(), QStringList{"第1行没有连接，本页的连接没有保存！请先填写第1行的连接。"});
    EXPECT_EQ(Form8->linkBox(2)->text(), "\\b.jpg");

    Form8->linkBox(1)->setText("\\a.jpg");
    Form8->BitBtn4Click();
    QStringList values = twenty("");
    values[0] = "\\a.jpg";
    values[1] = "\\b.jpg";
    EXPECT_EQ(pageFile("slabel4"), "[label]\r\nfontpic=0\r\nline=1\r\n" + rowSections("label", "line1", values));

    // "清  空" and OK change nothing and say nothing: no row holds a link.
    services->clear();
    Form8->SpeedButton8Click();
    EXPECT_EQ(links(), twenty(""));
    Form8->BitBtn4Click();
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(pageFile("slabel4"), "[label]\r\nfontpic=0\r\nline=1\r\n" + rowSections("label", "line1", values));
}

// Saving a page inside the count leaves the count; two new pages each raise it by one; the
// second OK on a saved new page finds it counted.
TEST_F(LinkEditorPages, CountsGrowOnlyWithNewPages)
{
    startEditor();
    writePageFile("spicture1", fivePageImage());
    openLinkEditor("spicture1");
    Form8->SpeedButton10Click();
    Form8->linkBox(1)->setText("\\changed");
    Form8->BitBtn4Click();
    EXPECT_EQ(Form8->Label31->caption(), "5");
    EXPECT_TRUE(pageFile("spicture1").contains("line2=\\changed\r\n"));
    EXPECT_TRUE(pageFile("spicture1").contains("line=5\r\n"));

    for (int i = 0; i < 2; ++i) {
        Form8->SpeedButton14Click();
        Form8->linkBox(1)->setText(QStringLiteral("\\new%1").arg(i));
        Form8->BitBtn4Click();
        Form8->BitBtn4Click();
    }
    EXPECT_EQ(Form8->Label28->caption(), "7");
    EXPECT_EQ(Form8->Label31->caption(), "7");
    const QString text = pageFile("spicture1");
    EXPECT_TRUE(text.contains("line=7\r\n"));
    EXPECT_TRUE(text.contains("line6=\\new0\r\n"));
    EXPECT_TRUE(text.contains("line7=\\new1\r\n"));
    EXPECT_TRUE(text.contains("fontpic=5\r\n"));
}

// A count that is no number (a page file without its count key) counts as 0: the tabs start a
// first page, which OK saves and counts; a count beyond 9999 is taken as 9999.
TEST_F(LinkEditorPages, CountsThatAreNoNumberCountAsNone)
{
    startEditor();
    writePageFile("sbutton1", "[button]\r\nline=many\r\n[button1]\r\nfont1=a\r\nline1=\\a.jpg\r\n");
    openLinkEditor("sbutton1");
    EXPECT_EQ(Form8->linkBox(1)->text(), "\\a.jpg");
    Form8->SpeedButton5Click();
    Form8->SpeedButton13Click();
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(Form8->Label31->caption(), "0");
    EXPECT_EQ(Form8->Label28->caption(), "1");

    Form8->SpeedButton14Click();
    Form8->linkBox(1)->setText("\\b.jpg");
    Form8->BitBtn4Click();
    Form8->captionBox(1)->setText("甲");
    Form8->BitBtn2Click();
    const QString text = pageFile("sbutton1");
    EXPECT_TRUE(text.contains("[button]\r\nline=1\r\nfontpic=1\r\n"));
    EXPECT_TRUE(text.contains("[button1]\r\nfont1=甲\r\nline1=\\b.jpg\r\n"));
    Form8->closeForm();

    writePageFile("sbutton2", "[button]\r\nline=100000\r\n[button1]\r\nline9999=\\last.jpg\r\n");
    openLinkEditor("sbutton2");
    EXPECT_EQ(Form8->Label31->caption(), "9999");
    Form8->SpeedButton13Click();
    EXPECT_EQ(pageFile("sbutton2"), "[button]\r\nline=9998\r\n[button1]\r\n");
}

// "退  出" right after typing leaves the page file as it was.
TEST_F(LinkEditorPages, ExitSavesNothing)
{
    startEditor();
    writePageFile("sbutton1", "[button]\r\nfontpic=1\r\nline=1\r\n[button1]\r\nfont1=a\r\nline1=\\a.jpg\r\n");
    const QString before = pageFile("sbutton1");
    openLinkEditor("sbutton1");
    Form8->captionBox(1)->setText("typed");
    Form8->linkBox(1)->setText("\\typed.jpg");
    Form8->BitBtn3->click();
    EXPECT_FALSE(Form8->visible());
    EXPECT_EQ(pageFile("sbutton1"), before);
}

}  // namespace
