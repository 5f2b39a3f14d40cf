/*
 * Tests the tool bar's "图像形式" and title-form commands (N12Click, N14Click, N108Click), which read
 * the tool kind from shared state and then write reset sections for that kind's elements into the
 * working design file and arm a section. A shown element makes the command disarm and leave the
 * file as it was. The helpers build the expected section lines in the order the commands write
 * them, so each comparison also checks key order.
 */
#include "tool_bars_fixture.h"

#include "platform/handler_guard.h"

#include <QFile>

namespace {

using ToolForms = ToolBarsTest;

// Builds the expected picture-form lines. For example, pictureLines(23, 23, a, b) gives
// "height=23", "width=23", "picture=a", "picture2=b" and then the nine fixed keys.
QStringList pictureLines(int height, int width, const QString& picture, const QString& picture2,
                         const QString& line = {})
{
    QStringList lines = {"height=" + QString::number(height), "width=" + QString::number(width)};
    // The address line goes between the size and the pictures, and only when one is given.
    if (!line.isEmpty())
        lines.append("line=" + line);
    lines += QStringList{"picture=" + picture,
                         "picture2=" + picture2,
                         "autosize=0",
                         "transparent=0",
                         "Stretch=0",
                         "cursor=0",
                         "sound=",
                         "sound2=",
                         "proportional=0"};
    return lines;
}

// Builds the expected title-form lines: an optional "line" first, then the fixed keys, caption and
// size, then the fontLines output for kTitleText at -13, once plain and once with suffix "2".
QStringList titleLines(const QString& caption, int height, int width, const QString& line = {})
{
    QStringList lines;
    if (!line.isEmpty())
        lines.append("line=" + line);
    lines += QStringList{"color=15780518",
                         "transparent=0",
                         "autosize=0",
                         "sound=",
                         "cursor=0",
                         "caption=" + caption,
                         "height=" + QString::number(height),
                         "width=" + QString::number(width)};
    return lines + fontLines(kTitleText, -13) + fontLines(kTitleText, -13, "2");
}

// Gives the design-folder path of a default picture, e.g. pic("nn2.bmp") is \DATA\pic\nn2.bmp.
QString pic(const char* name)
{
    return "\\DATA\\pic\\" + QString::fromLatin1(name);
}

void runForm(void (TForm6::*command)(), const QString& kind)
{
    // The commands take the kind from shared state, so it must be set before the member is called.
    shared().CurrentToolKind = kind;
    (Form6->*command)();
}

// The single rows of "图像形式": each kind resets its picture, loads the default and arms it; a
// picture already there disarms and writes nothing.
TEST_F(ToolForms, ImageFormsOfTheSingleKinds)
{
    struct Row {
        const char* kind;
        const char* section;
        int image;
        int height;
        int width;
        const char* picture;
        const char* picture2;
    };
    const Row rows[] = {
        {"close", "closeforpic", 40, 23, 23, "close1.bmp", "close2.bmp"},
        {"minimize", "minimizeforpic", 39, 23, 23, "minimize1.bmp", "minimize2.bmp"},
        {"shell", "shellforpic", 45, 41, 84, "shell.jpg", "shell.jpg"},
        {"egis", "egisforpic", 48, 41, 84, "egis.jpg", "egis.jpg"},
        {"soft", "softforpic", 50, 41, 84, "soft.jpg", "soft.jpg"},
        {"sys", "sysforpic", 57, 41, 84, "sys.jpg", "sys.jpg"},
        {"about", "aboutforpic", 55, 41, 84, "about.jpg", "about.jpg"},
    };
    startTools();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        Image* image = Form3->Images[r.image];
        // Auto-size and the hand cursor are set first so the test can see the command reset them
        // to off and the default cursor.
        image->setAutoSize(true);
        image->setCursorId(cursors::HandPoint);
        rewriteWorking({});
        // Image 2 goes to the back so that frontmost() afterwards shows the command raised it.
        Form3->Images[2]->sendToBack();
        runForm(&TForm6::N12Click, r.kind);
        EXPECT_EQ(sectionLines(r.section), pictureLines(r.height, r.width, pic(r.picture), pic(r.picture2)));
        EXPECT_EQ(armed(), r.section);
        EXPECT_TRUE(frontmost(Form3->Images[2]));
        EXPECT_FALSE(image->picture().isNull());
        EXPECT_EQ(image->size(), QSize(r.width, r.height));
        EXPECT_FALSE(image->autoSize());
        EXPECT_EQ(image->cursorId(), cursors::Default);

        // With the image shown the command must disarm and write nothing; it is hidden again
        // before the next row.
        image->show();
        rewriteWorking({});
        runForm(&TForm6::N12Click, r.kind);
        EXPECT_EQ(armed(), "");
        EXPECT_EQ(working(), designFile());
        image->hide();
    }
}

TEST_F(ToolForms, TitleFormsOfTheSingleKinds)
{
    struct Row {
        const char* kind;
        const char* section;
        int label;
        const char* caption;
        int height;
        int width;
    };
    const Row rows[] = {
        {"close", "closeforlabel", 32, "关闭", 16, 57},      {"minimize", "minimizeforlabel", 31, "最小化", 16, 57},
        {"shell", "shellforlabel", 37, "介面转换", 17, 73},  {"egis", "egisforlabel", 40, "屏幕保护", 17, 73},
        {"soft", "softforlabel", 42, "运行附件", 17, 73},    {"sys", "sysforlabel", 46, "系统设置", 17, 73},
        {"about", "aboutforlabel", 47, "关     于", 17, 73},
    };
    startTools();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        Label* title = Form3->Labels[r.label];
        FontDef font = title->font();
        // Bold and underline are turned on so that the reset to a plain -13 font can be seen.
        font.bold = font.underline = true;
        title->setFont(font);
        title->setCursorId(cursors::HandPoint);
        rewriteWorking({});
        runForm(&TForm6::N14Click, r.kind);
        EXPECT_EQ(sectionLines(r.section), titleLines(QString::fromUtf8(r.caption), r.height, r.width));
        EXPECT_EQ(armed(), r.section);
        EXPECT_FALSE(title->font().bold);
        EXPECT_FALSE(title->font().underline);
        EXPECT_EQ(title->font().height, -13);
        EXPECT_EQ(title->cursorId(), cursors::Default);

        title->show();
        rewriteWorking({});
        runForm(&TForm6::N14Click, r.kind);
        EXPECT_EQ(armed(), "");
        EXPECT_EQ(working(), designFile());
        title->hide();
    }
}

// The pairs: the members that are not shown are reset, the e-mail member first; the address
// goes into "line", after the size in the image form and first in the title form. A shown member
// keeps its section, size and picture.
TEST_F(ToolForms, PairsResetTheMembersThatAreNotShown)
{
    startTools();
    // The htm title section starts with visible and its own address, so only the mail member
    // should be reset.
    rewriteWorking("[htmforlabel]\r\nvisible=true\r\nline=www.example.org\r\n");
    Form3->Labels[38]->show();
    runForm(&TForm6::N14Click, "htmmail");
    EXPECT_EQ(sectionLines("mailforlabel"), titleLines("给我写信", 17, 73, "support@morphalux.net"));
    // The shown member's section keeps exactly its two written lines.
    EXPECT_EQ(sectionLines("htmforlabel"), QStringList({"visible=true", "line=www.example.org"}));
    EXPECT_EQ(armed(), "htmmailforlabel");
    EXPECT_FALSE(Form3->Labels[38]->isHidden());

    // Both members shown: no reset, disarm, file untouched.
    Form3->Labels[39]->show();
    rewriteWorking({});
    runForm(&TForm6::N14Click, "htmmail");
    EXPECT_EQ(armed(), "");
    EXPECT_EQ(working(), designFile());

    runForm(&TForm6::N12Click, "htmmail");
    EXPECT_EQ(sectionLines("mailforpic"),
              pictureLines(41, 84, pic("mail.jpg"), pic("mail.jpg"), "support@morphalux.net"));
    EXPECT_EQ(sectionLines("htmforpic"), pictureLines(41, 84, pic("htm.jpg"), pic("htm.jpg"), "www.morphalux.net"));
    // The e-mail picture section must come before the htm one in the file.
    EXPECT_LT(working().indexOf("[mailforpic]"), working().indexOf("[htmforpic]"));
    EXPECT_EQ(armed(), "htmmailforpic");

    // The shown member keeps its size and its own picture.
    rewriteWorking({});
    Image* previous = Form3->Images[51];
    previous->show();
    // Custom bounds and a green picture on the shown image let the test check they survive the
    // command.
    previous->setBounds(5, 6, 100, 100);
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::green);
    previous->setPicture(Picture(own));
    runForm(&TForm6::N12Click, "next");
    // The shown next-1 member gets no section at all; only next-2 is written.
    EXPECT_TRUE(sectionLines("next1forpic").isEmpty());
    EXPECT_EQ(sectionLines("next2forpic"), pictureLines(26, 65, pic("nn2.bmp"), pic("nn2.bmp")));
    EXPECT_EQ(previous->geometry(), QRect(5, 6, 100, 100));
    EXPECT_EQ(previous->picture().image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(armed(), "nextforpic");

    // With both missing, a default picture of either that cannot be loaded stops the pair before
    // the first member is written.
    previous->hide();
    rewriteWorking({});
    // Only nn2.bmp is removed, so next-1's picture is still loadable, yet neither member may be
    // written.
    ASSERT_TRUE(QFile::remove(folder.filePath(pic("nn2.bmp"))));
    runGuarded([] { runForm(&TForm6::N12Click, "next"); });
    // The single recorded error is the failed load; no partial pair is left behind.
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(sectionLines("next1forpic").isEmpty());
    EXPECT_TRUE(sectionLines("next2forpic").isEmpty());

    // The title forms load no picture, so the missing nn2.bmp does not stop them.
    runForm(&TForm6::N14Click, "next");
    EXPECT_EQ(sectionLines("next1forlabel"), titleLines("上一个", 17, 73));
    EXPECT_EQ(sectionLines("next2forlabel"), titleLines("下一个", 17, 73));
    EXPECT_EQ(armed(), "nextforlabel");
}

// The page rows go by the keys: a missing section counts as "false".
TEST_F(ToolForms, PageRowsResetTheMembersWhoseKeyReadsFalse)
{
    // pagepic2 has no section; as a missing key reads "false" it is the only page picture reset.
    startTools("[pagepic1]\r\nvisible=true\r\n[pagepic3]\r\nvisible=true\r\n[pagepic4]\r\nvisible=true\r\n");
    runForm(&TForm6::N12Click, "page");
    EXPECT_EQ(sectionLines("pagepic2"), pictureLines(26, 65, pic("n1.bmp"), pic("n1.bmp")));
    EXPECT_EQ(sectionLines("pagepic1"), QStringList{"visible=true"});
    EXPECT_EQ(sectionLines("pagepic4"), QStringList{"visible=true"});
    EXPECT_EQ(armed(), "pagepic");

    rewriteWorking({});
    // With an empty file every page key reads "false", so all four titles are reset, each at 13 by
    // 50.
    runForm(&TForm6::N14Click, "page");
    const QStringList captions = {"最前一页", "上一页", "下一页", "最后一页"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(sectionLines(QStringLiteral("pagelabel%1").arg(k)), titleLines(captions[k - 1], 13, 50)) << k;
    EXPECT_EQ(armed(), "pagelabel");

    QString allTrue;
    for (int k = 1; k <= 4; ++k)
        allTrue += QStringLiteral("[pagepic%1]\r\nvisible=true\r\n").arg(k);
    // All four page pictures visible: no member is reset and the file equals the given text.
    rewriteWorking(allTrue);
    runForm(&TForm6::N12Click, "page");
    EXPECT_EQ(armed(), "");
    EXPECT_EQ(working(), designFile(allTrue));
}

// The window adjustment takes its adjust-2 element along while that one is missing; only the
// adjust-2 picture writes its place and visibility.
TEST_F(ToolForms, WindowAdjustRowsTakeTheAdjust2ElementAlongWhileItIsMissing)
{
    startTools();
    runForm(&TForm6::N12Click, "form");
    EXPECT_EQ(sectionLines("formpic"), pictureLines(41, 84, pic("formpic.jpg"), pic("formpic.jpg")));
    // The adjust-2 picture alone carries top, left and visible=false, and it has no line entry.
    EXPECT_EQ(sectionLines("seepic"),
              QStringList({"top=0", "left=0", "height=41", "width=84", "picture=" + pic("seepic.jpg"),
                           "picture2=" + pic("seepic.jpg"), "visible=false", "autosize=0", "transparent=0", "Stretch=0",
                           "cursor=0", "sound=", "sound2=", "proportional=0"}));
    EXPECT_EQ(armed(), "formpic");

    runForm(&TForm6::N14Click, "form");
    EXPECT_EQ(sectionLines("formlabel"), titleLines("调节窗体", 17, 73));
    EXPECT_EQ(sectionLines("seelabel"), titleLines("调节窗体2", 17, 73));
    EXPECT_EQ(armed(), "formlabel");

    // Once the image at index 61 is shown, the adjust-2 picture is no longer written while formpic
    // still is.
    Form3->Images[61]->show();
    rewriteWorking({});
    runForm(&TForm6::N12Click, "form");
    EXPECT_FALSE(sectionLines("formpic").isEmpty());
    EXPECT_TRUE(sectionLines("seepic").isEmpty());
}

// "图像形式" of "页数" always adds the page-indicator picture; when that is there already the
// command does nothing at all, not even disarm. A kind without a row does nothing either.
TEST_F(ToolForms, PageIndicatorPictureAndKindsWithoutARow)
{
    startTools();
    // The caption is set to "allpic" before each call, so an armed() of "allpic" afterwards shows
    // the command left it alone.
    Form7->Label1->setCaption("allpic");
    // N108Click ignores the kind; even with "close" set it writes the page-indicator picture.
    runForm(&TForm6::N108Click, "close");
    EXPECT_EQ(sectionLines("pageforpic"), pictureLines(41, 84, pic("pageforpic.jpg"), pic("pageforpic.jpg")));
    EXPECT_EQ(armed(), "pageforpic");

    // With the indicator's image shown, the command neither writes nor disarms.
    Form3->Images[56]->show();
    rewriteWorking({});
    Form7->Label1->setCaption("allpic");
    Form6->N108Click();
    EXPECT_EQ(armed(), "allpic");
    EXPECT_EQ(working(), designFile());

    // Neither command has a row for these kinds; "Close" differs from "close" only in case and
    // still matches nothing.
    for (const char* kind : {"wall", "", "Close"}) {
        runForm(&TForm6::N12Click, kind);
        runForm(&TForm6::N14Click, kind);
        EXPECT_EQ(armed(), "allpic") << kind;
        EXPECT_EQ(working(), designFile()) << kind;
    }
}

}  // namespace
