#include "link_tools_fixture.h"

#include "forms/tform16.h"
#include "forms/tform3.h"
#include "links/text_pages.h"
#include "links/tform17.h"
#include "model/text_page.h"
#include "platform/core/text_codec.h"
#include "support/screenshot.h"

namespace {

using TextEditor = LinkToolsTest;

TEST(TextPageFiles, NamesJoinPagePrefixAndRow)
{
    const struct {
        QString page;
        QString prefix;
        int row;
        QString name;
    } cases[] = {
        {"1", "b10000", 1, "1b100001"},     {"1", "b100000", 1, "1b1000001"},   {"3", "c20000", 12, "3c2000012"},
        {"10", "l30000", 20, "10l3000020"}, {"1", "l100000", 20, "1l10000020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textPageName(c.page, c.prefix, c.row), c.name);
    EXPECT_EQ(textPagePath("/p", "1b100001"), "/p\\data\\1b100001.txt");
    EXPECT_EQ(sharedTextPath("/p"), "/p\\data\\begin.txt");

    for (const char* prefix : {"b10000", "b100000", "c50000", "l100000"})
        EXPECT_TRUE(isTextPagePrefix(prefix)) << prefix;
    for (const char* prefix : {"b00000", "b110000", "B10000", "x10000", "b1000", ""})
        EXPECT_FALSE(isTextPagePrefix(prefix)) << prefix;
}

// Every line is ended by CR LF, the last one too; a break at the very end starts no line; lone
// CR and LF end lines as well; the text goes in the system's code page.
TEST(TextPageFiles, LinesAndBytes)
{
    EXPECT_EQ(textBytes({}), QByteArray());
    EXPECT_EQ(textBytes({""}), QByteArray("\r\n"));
    EXPECT_EQ(textBytes({"a", "", "中文"}), QByteArray("a\r\n\r\n\xD6\xD0\xCE\xC4\r\n"));
    EXPECT_EQ(decodeTextLines(QByteArray("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(decodeTextLines(QByteArray("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(decodeTextLines(QByteArray()), QStringList());
    EXPECT_EQ(editorTextLines("x\n"), QStringList{"x"});
    EXPECT_EQ(editorTextLines("x\n\n"), (QStringList{"x", ""}));
}

// "原始文本" shows the shared text in the editor; "确  定" saves it and the text box shows it at
// once; the close gives the shared text settings back and the editor its text-page caption.
TEST_F(TextEditor, SharedTextIsEditedSavedAndShownAtOnce)
{
    startLinkTools();
    folder.writeText("\\data\\begin.txt", "欢迎\r\n第二行\r\n");
    Form3->N63Click();
    Form16->Button1->click();

    EXPECT_EQ(Form17->caption(), "请输入您的原始文本内容：");
    EXPECT_EQ(Form17->Memo1->lines(), (QStringList{"欢迎", "第二行"}));
    EXPECT_TRUE(Form17->visible());
    EXPECT_FALSE(Form16->enabled());
    EXPECT_FALSE(saveScreenshot(Form17, "text_editor").isEmpty());

    Form17->Memo1->setPlainText("新的\n共享文本\n");
    Form17->Button3->click();
    EXPECT_EQ(folder.readText("\\data\\begin.txt"), "新的\r\n共享文本\r\n");
    EXPECT_EQ(Form3->Memo1->lines(), (QStringList{"新的", "共享文本"}));
    EXPECT_FALSE(Form17->visible());
    EXPECT_TRUE(Form16->enabled());
    EXPECT_EQ(Form17->caption(), "请输入您的文本内容：");
    // The editor keeps its text after "确  定".
    EXPECT_EQ(Form17->Memo1->toPlainText(), "新的\n共享文本\n");
}

// Without "\data\begin.txt" the editor starts empty, whatever it held before, and "确  定"
// makes the empty text the shared text; "退  出" empties the editor and writes nothing.
TEST_F(TextEditor, MissingSharedTextStartsEmptyAndExitWritesNothing)
{
    startLinkTools();
    Form17->Memo1->setPlainText("上次的文本");
    Form16->Button1Click();
    EXPECT_TRUE(Form17->Memo1->lines().isEmpty());
    Form17->Memo1->setPlainText("打了又不要");
    Form17->Button1->click();
    EXPECT_FALSE(folder.exists("\\data\\begin.txt"));
    EXPECT_TRUE(Form17->Memo1->lines().isEmpty());

    Form16->Button1Click();
    Form17->Button3Click();
    EXPECT_EQ(folder.readBytes("\\data\\begin.txt"), QByteArray());
}

// "载  入" replaces the text with a picked text file; a cancelled pick keeps it.
TEST_F(TextEditor, LoadReplacesTheText)
{
    startLinkTools();
    folder.writeText("\\notes.txt", "一\r\n二");
    Form17->Memo1->setPlainText("old");
    services->queueOpenFile(std::nullopt);
    Form17->Button2->click();
    EXPECT_EQ(Form17->Memo1->lines(), QStringList{"old"});
    services->queueOpenFile(folder.filePath("\\notes.txt"));
    Form17->Button2->click();
    EXPECT_EQ(Form17->Memo1->lines(), (QStringList{"一", "二"}));
    EXPECT_EQ(services->callsOf("openFile").value(0).args.value(1), "Txt Filter|*.txt");
}

// A missing "\data\" folder is made for the text; a file that cannot be written (a file stands
// where the folder should be) is reported, and the editor stays open with its text.
TEST_F(TextEditor, AFailedSaveKeepsTheEditorOpen)
{
    startLinkTools();
    QDir(folder.filePath("data")).removeRecursively();
    Form16->Button1Click();
    Form17->Memo1->setPlainText("共享");
    Form17->Button3->click();
    EXPECT_EQ(folder.readText("\\data\\begin.txt"), "共享\r\n");
    EXPECT_FALSE(Form17->visible());

    QDir(folder.filePath("data")).removeRecursively();
    folder.writeText("\\data", "a file, not a folder");
    Form16->Button1Click();
    Form17->Memo1->setPlainText("keep me");
    Form17->Button3->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form17->visible());
    EXPECT_EQ(Form17->Memo1->lines(), QStringList{"keep me"});
    EXPECT_EQ(Form17->caption(), "请输入您的原始文本内容：");
}

}  // namespace
