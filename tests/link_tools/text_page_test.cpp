#include "link_tools_fixture.h"

#include "forms/tform16.h"
#include "forms/tform3.h"
#include "forms/tform8.h"
#include "links/link_editor.h"
#include "links/tform17.h"

namespace {

using TextPages = LinkToolsTest;

// Each "文本" button opens the text page of its row on the link page shown, of the element the
// link editor edits.
TEST_F(TextPages, TheButtonsOpenTheTextPageOfTheirRowAndPage)
{
    startLinkTools();
    const struct {
        QString section;
        QString page;
        int row;
        QString file;
    } cases[] = {
        {"sbutton1", "1", 1, "1b100001"},
        {"slabel10", "3", 20, "3l10000020"},
        {"spicture2", "12", 11, "12c2000011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        folder.writeText("\\data\\" + c.file + ".txt", "第一行\r\n" + c.file + "\r\n");
        openLinkEditor(c.section);
        Form8->Label28->setCaption(c.page);
        Form8->Label23->setCaption("2");
        Form8->textButton(c.row)->click();
        EXPECT_EQ(Form8->Label65->caption(), c.file);
        EXPECT_EQ(Form17->Memo1->lines(), (QStringList{"第一行", c.file}));
        EXPECT_EQ(Form17->caption(), "请输入您的文本内容：");
        EXPECT_FALSE(Form8->enabled());
        EXPECT_EQ(Form8->Edit71->text(), "wenben");
        Form17->closeForm();
        Form8->closeForm();
    }
}

// "确  定" writes the page (an empty editor an empty file) and leaves the text box alone; back
// in the link editor its page and unsaved rows are kept.
TEST_F(TextPages, SavingATextPageKeepsTheLinkEditorsRows)
{
    startLinkTools();
    Form3->Memo1->setPlainText("shown");
    openLinkEditor("sbutton3");
    Form8->linkBox(2)->setText("\\typed\\not-saved.jpg");
    Form8->textButton(2)->click();
    EXPECT_TRUE(Form17->Memo1->lines().isEmpty());
    Form17->Memo1->setPlainText("第一页\n第二行");
    Form17->Button3->click();

    EXPECT_EQ(folder.readText("\\data\\1b300002.txt"), "第一页\r\n第二行\r\n");
    EXPECT_FALSE(Form17->visible());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_EQ(Form3->Memo1->lines(), QStringList{"shown"});
    Form8->FormActivate();
    EXPECT_EQ(Form8->linkBox(2)->text(), "\\typed\\not-saved.jpg");

    Form8->textButton(5)->click();
    Form17->Button3Click();
    EXPECT_TRUE(folder.exists("\\data\\1b300005.txt"));
    EXPECT_EQ(folder.readBytes("\\data\\1b300005.txt"), QByteArray());
}

// "退  出" writes nothing and the editor is empty the next time.
TEST_F(TextPages, ExitWritesNothing)
{
    startLinkTools();
    openLinkEditor("slabel1");
    Form8->textButton(1)->click();
    Form17->Memo1->setPlainText("不要");
    Form17->Button1->click();
    EXPECT_FALSE(folder.exists("\\data\\1l100001.txt"));
    EXPECT_TRUE(Form8->enabled());
    Form8->textButton(1)->click();
    EXPECT_TRUE(Form17->Memo1->lines().isEmpty());
}

// After a text page was saved, "原始文本" shows the shared text as it is on disk, never the text
// page shown last: empty while there is none, and the stored text when there is one.
TEST_F(TextPages, TheSharedTextIsNeverTheTextPageShownLast)
{
    startLinkTools();
    openLinkEditor("sbutton1");
    Form8->textButton(1)->click();
    Form17->Memo1->setPlainText("页文本");
    Form17->Button3Click();
    Form8->closeForm();

    Form3->N63Click();
    Form16->Button1->click();
    EXPECT_EQ(Form17->caption(), "请输入您的原始文本内容：");
    EXPECT_TRUE(Form17->Memo1->lines().isEmpty());
    Form17->Button1Click();

    folder.writeText("\\data\\begin.txt", "共享\r\n");
    Form16->Button1->click();
    EXPECT_EQ(Form17->Memo1->lines(), QStringList{"共享"});
}

}  // namespace
