#include "link_editor_fixture.h"

#include "forms/tform3.h"
#include "links/link_editor.h"
#include "links/tform17.h"
#include "links/tform28.h"
#include "links/tform31.h"
#include "support/screenshot.h"

#include <QDir>

namespace {

using LinkEditorTools = LinkEditorTest;

// A main button with three caption pages and three link pages, and a text page of link page 1.
QString threePageButton()
{
    QString text = "[button]\r\nfontpic=3\r\nline=3\r\n";
    for (int row = 1; row <= 20; ++row) {
        text += QStringLiteral("[button%1]\r\n").arg(row);
        for (int page = 1; page <= 3; ++page)
            text += QStringLiteral("font%1=f%1\r\npic%1=\\p%1.bmp\r\nline%1=\\l%1.jpg\r\n").arg(page);
    }
    return text;
}

// Removes the keys "<stem>1" .. "<stem>3" of every row and sets the count key to 0.
QString withoutPages(QString text, const QStringList& stems, const QString& countKey)
{
    for (const QString& stem : stems) {
        for (int page = 1; page <= 3; ++page) {
            const QString value = stem == "font"  ? QStringLiteral("f%1").arg(page)
                                  : stem == "pic" ? QStringLiteral("\\p%1.bmp").arg(page)
                                                  : QStringLiteral("\\l%1.jpg").arg(page);
            text.remove(QStringLiteral("%1%2=%3\r\n").arg(stem).arg(page).arg(value));
        }
    }
    return text.replace(countKey + "=3", countKey + "=0");
}

// "全部删除" deletes one page per tick with the editor disabled; the tick that finds the count
// at 0 stops, empties the tab's rows and enables the editor. The other tab and the text pages
// stay.
TEST_F(LinkEditorTools, DeleteAllEmptiesOneTabPageByPage)
{
    startEditor();
    writePageFile("sbutton1", threePageButton());
    folder.writeText("\\DATA\\1b100001.txt", "文本\r\n");
    openLinkEditor("sbutton1");
    Form8->SpeedButtons[2]->click();
    ASSERT_TRUE(Form8->Timer1->enabled());
    for (int tick = 1; tick <= 3; ++tick) {
        Form8->Timer1->fire();
        EXPECT_FALSE(Form8->enabled());
        EXPECT_EQ(Form8->Label31->caption(), QString::number(3 - tick));
    }
    Form8->Timer1->fire();
    EXPECT_FALSE(Form8->Timer1->enabled());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_EQ(Form8->Label28->caption(), "1");
    EXPECT_EQ(links(), twenty(""));
    const QString linksGone = withoutPages(threePageButton(), {"line"}, "line");
    EXPECT_EQ(pageFile("sbutton1"), linksGone);
    EXPECT_EQ(folder.readText("\\DATA\\1b100001.txt"), "文本\r\n");

    Form8->SpeedButtons[6]->click();
    for (int tick = 1; tick <= 4; ++tick)
        Form8->Timer2->fire();
    EXPECT_FALSE(Form8->Timer2->enabled());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_EQ(Form8->Label23->caption(), "1");
    EXPECT_EQ(captions(), twenty(""));
    EXPECT_EQ(pictures(), twenty(""));
    EXPECT_EQ(pageFile("sbutton1"), withoutPages(linksGone, {"font", "pic"}, "fontpic"));
    EXPECT_TRUE(services->errors().isEmpty());
}

// With no page left (also a hand-written count below 0) the first tick stops, empties the rows
// and enables the editor; the page file is not touched.
TEST_F(LinkEditorTools, DeleteAllOnNoPagesOnlyEmptiesTheRows)
{
    startEditor();
    writePageFile("sbutton2", "[button]\r\nfontpic=-2\r\nline=0\r\n[button1]\r\nfont1=x\r\n");
    for (const QString& section : QStringList{"sbutton1", "sbutton2"}) {
        SCOPED_TRACE(section.toStdString());
        openLinkEditor(section);
        const QString before = pageFile(section);
        Form8->SpeedButtons[6]->click();
        Form8->Timer2->fire();
        EXPECT_FALSE(Form8->Timer2->enabled());
        EXPECT_TRUE(Form8->enabled());
        EXPECT_EQ(captions(), twenty(""));
        EXPECT_EQ(pageFile(section), before);
        Form8->closeForm();
    }
    EXPECT_TRUE(services->errors().isEmpty());
}

// At the first opening of a run from an element that is no main element the editor edits
// nothing while both counts read "1": the first tick ends the run with the editor enabled, on
// either tab, and no page file is written.
TEST_F(LinkEditorTools, DeleteAllWithNoElementEndsAtTheFirstTick)
{
    startEditor();
    openLinkEditor("mail");
    ASSERT_EQ(Form8->Label63->caption(), "转换");
    const struct {
        int button;
        Timer* timer;
        Label* count;
    } tabs[] = {{2, Form8->Timer1, Form8->Label31}, {6, Form8->Timer2, Form8->Label26}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.button);
        ASSERT_EQ(tab.count->caption(), "1");
        Form8->SpeedButtons[tab.button]->click();
        tab.timer->fire();
        EXPECT_FALSE(tab.timer->enabled());
        EXPECT_TRUE(Form8->enabled());
        EXPECT_EQ(tab.count->caption(), "1");
    }
    EXPECT_TRUE(QDir(folder.filePath("DATA")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(saveScreenshot(Form8, "link_editor_after_delete_all_of_no_element").isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());
}

// A count that is no number counts as none: the run ends at its first tick. A deletion that
// fails ends the run at once with the editor enabled and one report, instead of an error box
// every 8 ms.
TEST_F(LinkEditorTools, DeleteAllThatCannotGoOnEndsWithTheEditorEnabled)
{
    startEditor();
    writePageFile("sbutton1", "[button1]\r\nline1=\\a.jpg\r\n");
    openLinkEditor("sbutton1");
    Form8->SpeedButtons[2]->click();
    Form8->Timer1->fire();
    EXPECT_FALSE(Form8->Timer1->enabled());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(Form8->linkBox(1)->text(), "");
    EXPECT_EQ(pageFile("sbutton1"), "[button1]\r\nline1=\\a.jpg\r\n");
    Form8->closeForm();

    services->clear();
    writePageFile("sbutton2", threePageButton());
    openLinkEditor("sbutton2");
    // The page file's folder is gone: the write of the next deletion fails.
    QDir(folder.filePath("DATA")).removeRecursively();
    Form8->SpeedButtons[2]->click();
    Form8->Timer1->fire();
    EXPECT_FALSE(Form8->Timer1->enabled());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_EQ(services->errors().size(), 1);
}

// "文本" of a row opens the text editor on the text page of that row on the link page shown,
// with the link editor disabled; coming back keeps the rows typed before.
TEST_F(LinkEditorTools, TextButtonOpensTheTextPageOfItsRow)
{
    startEditor();
    Form3->Memo1->show();
    writePageFile("slabel10", "[label]\r\nfontpic=1\r\nline=3\r\n");
    folder.writeText("\\DATA\\3l10000020.txt", "第一行\r\n第二行\r\n");
    openLinkEditor("slabel10");
    Form8->PageControl1->setActivePage(Form8->TabSheet1);
    Form8->SpeedButton10Click();
    Form8->SpeedButton10Click();
    Form8->linkBox(1)->setText("typed");
    Form8->textButton(20)->click();

    EXPECT_EQ(Form8->Label65->caption(), "3l10000020");
    EXPECT_EQ(Form17->Memo1->lines(), (QStringList{"第一行", "第二行"}));
    EXPECT_TRUE(Form17->visible());
    EXPECT_FALSE(Form8->enabled());

    Form17->Button1Click();
    EXPECT_TRUE(Form8->enabled());
    returnToEditor();
    EXPECT_EQ(Form8->linkBox(1)->text(), "typed");
    EXPECT_EQ(Form8->Label28->caption(), "3");
}

// "快速连接" keeps the rows from reloading, disables the editor and fits the chooser to the
// kind; "数据转换" shows the conversion with the edited element as its source.
TEST_F(LinkEditorTools, QuickLinkAndConversionOpenTheirDialogs)
{
    startEditor();
    const struct {
        QString section;
        bool option;
        int height;
    } cases[] = {{"spicture4", true, 383}, {"sbutton4", false, 357}, {"slabel4", false, 357}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        openLinkEditor(c.section);
        Form8->SpeedButtons[1]->click();
        EXPECT_EQ(Form8->Button44->caption(), "");
        EXPECT_FALSE(Form8->enabled());
        EXPECT_TRUE(Form28->visible());
        EXPECT_EQ(Form28->CheckBox1->visible(), c.option);
        EXPECT_EQ(Form28->height(), c.height);
        EXPECT_EQ(QDir::cleanPath(Form28->ShellTreeView1->selectedPath()), QDir::cleanPath(folder.path()));
        Form28->BitBtn1Click();
        EXPECT_TRUE(Form8->enabled());
        Form8->closeForm();
    }

    openLinkEditor("slabel2");
    Form31->ComboBox1->setItemIndex(5);
    Form8->SpeedButtons[7]->click();
    EXPECT_FALSE(Form8->enabled());
    EXPECT_TRUE(Form31->visible());
    EXPECT_EQ(Form31->Label1->caption(), "Slabel2");
    EXPECT_EQ(Form31->ComboBox1->itemIndex(), 0);
}

}  // namespace
