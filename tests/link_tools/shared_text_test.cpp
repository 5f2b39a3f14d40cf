#include "link_tools_fixture.h"

#include "forms/tform16.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "links/tform17.h"
#include "platform/controls/memo_edges.h"
#include "support/screenshot.h"

namespace {

using SharedTextSettings = LinkToolsTest;

const QString kDesign = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[memo]\r\nvisible=true\r\ncolor=255\r\nheight=100\r\nwidth=200\r\ntop=10\r\nleft=20\r\n"
    "Alignment=center\r\nBevelkind=Soft\r\nScrollBars=Vertical\r\n");

void openOnTheTextBox()
{
    Form3->Memo1->setBounds(20, 10, 200, 100);
    Form3->Memo1->setColor(255);
    Form3->Memo1->setAlignment(Alignment::Center);
    setMemoBevelKind(Form3->Memo1, BevelKind::Soft);
    Form3->Memo1->setScrollBars(Memo::Vertical);
    Form3->N63Click();
}

TEST_F(SharedTextSettings, OpenerShowsTheTextBoxAndOkWritesAppliesAndCloses)
{
    startLinkTools(kDesign);
    openOnTheTextBox();
    EXPECT_EQ(Form16->Edit1->text(), "100");
    EXPECT_EQ(Form16->Edit2->text(), "200");
    EXPECT_EQ(Form16->Edit3->text(), "10");
    EXPECT_EQ(Form16->Edit4->text(), "20");
    EXPECT_EQ(Form16->Shape1->brushColor(), 255);
    EXPECT_EQ(Form16->ComboBox1->text(), "居中");
    EXPECT_EQ(Form16->ComboBox2->text(), "Soft");
    EXPECT_EQ(Form16->ComboBox3->text(), "Vertical");
    EXPECT_TRUE(Form16->visible());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_FALSE(saveScreenshot(Form16, "shared_text_settings").isEmpty());
    Form16->PageControl1->setActivePage(Form16->TabSheet2);
    EXPECT_FALSE(saveScreenshot(Form16, "shared_text_settings_other").isEmpty());

    const QString before = working();
    Form16->Edit1->setText("900");  // above the advised 800: taken as it stands
    Form16->Edit4->setText("-5");
    Form16->ComboBox1->setItemIndex(2);
    Form16->ComboBox2->setItemIndex(3);
    Form16->ComboBox3->setItemIndex(2);
    services->queueColor(0x00FF00);
    Form16->Shape1MouseDown();
    Form16->BitBtn1->click();

    EXPECT_EQ(undoCopy(), before);
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n"
              "[memo]\r\nvisible=true\r\ncolor=65280\r\nheight=900\r\nwidth=200\r\ntop=10\r\nleft=-5\r\n"
              "Alignment=right\r\nBevelkind=Tile\r\nScrollBars=None\r\n");
    Memo* memo = Form3->Memo1;
    EXPECT_EQ(memo->geometry(), QRect(-5, 10, 200, 900));
    EXPECT_EQ(memo->color(), 0x00FF00);
    EXPECT_EQ(memo->alignment(), Alignment::Right);
    EXPECT_EQ(memoBevelKind(memo), BevelKind::Tile);
    EXPECT_EQ(memo->scrollBars(), Memo::NoScrollBars);
    EXPECT_FALSE(Form16->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form29->enabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
}

// A word typed into a list that none of its items has is not written; the text box then takes
// the word stored before. The colour dialog cancelled gives back the colour it was given.
TEST_F(SharedTextSettings, UnknownWordsAndCancelledColourKeepWhatWasStored)
{
    startLinkTools(kDesign);
    openOnTheTextBox();
    Form16->ComboBox2->setText("Round");
    services->queueColor(std::nullopt);
    Form16->Shape1MouseDown();
    Form16->BitBtn1->click();

    EXPECT_TRUE(working().contains("color=255\r\n"));
    EXPECT_TRUE(working().contains("Bevelkind=Soft\r\n"));
    EXPECT_FALSE(working().contains("Round"));
    EXPECT_EQ(memoBevelKind(Form3->Memo1), BevelKind::Soft);
}

// A box that holds no number ends the command before anything is written: the design, the undo
// copy and the text box stay as they were and the dialog stays open.
TEST_F(SharedTextSettings, ABoxWithoutANumberChangesNothing)
{
    startLinkTools(kDesign);
    openOnTheTextBox();
    const QString before = working();
    Form16->Shape1->setBrushColor(0x123456);
    Form16->Edit3->setText("12a");
    Form16->BitBtn1->click();

    EXPECT_EQ(services->errors(), QStringList{"“12a”不是有效的整数。"});
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(folder.exists("\\bak.dat"));
    EXPECT_EQ(Form3->Memo1->color(), 255);
    EXPECT_TRUE(Form16->visible());
}

// The frame's close box writes nothing and gives the windows back.
TEST_F(SharedTextSettings, ClosingWithoutOkWritesNothing)
{
    startLinkTools(kDesign);
    openOnTheTextBox();
    const QString before = working();
    Form16->Edit1->setText("50");
    Form16->closeForm();
    EXPECT_EQ(working(), before);
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
