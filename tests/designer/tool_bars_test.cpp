#include "tool_bars_fixture.h"

#include "forms/tform29.h"
#include "platform/hint_switch.h"
#include "support/screenshot.h"

#include <QFile>

namespace {

using ToolBars = ToolBarsTest;

QStringList buttonReset(const QString& caption, int height = 40, int width = 80, const QString& line = {})
{
    QStringList lines = {"sound="};
    if (!line.isEmpty())
        lines.append("line=" + line);
    lines += QStringList{"cursor=0",
                         "ltems=1",
                         "caption=" + caption,
                         "height=" + QString::number(height),
                         "width=" + QString::number(width),
                         "picture=false",
                         "flat=0"};
    return lines + fontLines(kWindowText, -11);
}

QStringList pictureReset(int height, int width, const QString& picture, const QString& picture2)
{
    QStringList lines = {"height=" + QString::number(height), "width=" + QString::number(width), "picture=" + picture};
    if (!picture2.isEmpty())
        lines.append("picture2=" + picture2);
    return lines
           + QStringList{"autosize=0", "transparent=0", "Stretch=0", "cursor=0", "sound=", "sound2=", "proportional=0"};
}

// A button in the look an earlier design left it.
void dirty(SpeedButton* button)
{
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    button->setGlyph(Picture(glyph));
    button->setCursorId(cursors::HandPoint);
    button->setLayout(SpeedButton::GlyphTop);
    button->setFlat(true);
    FontDef font = button->font();
    font.bold = font.italic = font.underline = font.strikeOut = true;
    font.name = "Arial";
    font.setSize(20);
    button->setFont(font);
}

// Every single button tool, clicked on its speed button: the button reset is written without a
// "visible" key, the live button takes the same look and the section is armed on the design
// surface. With the element already on the canvas the tool writes nothing and disarms.
TEST_F(ToolBars, SingleButtonToolsWriteTheButtonResetAndArmTheirSection)
{
    struct SingleTool {
        int tool;
        const char* section;
        const char* caption;
        int component;
    };
    const SingleTool cases[] = {
        {3, "closeforbutton", "关闭", 36},
        {4, "minimizeforbutton", "最小化", 35},
        {5, "shell", "介面转换", 37},
        {13, "egis", "屏幕保护", 40},
        {15, "soft", "运行附件", 42},
        {12, "sysforbutton", "系统设置", 47},
        {10, "aboutforbutton", "关     于", 45},
    };
    startTools();
    for (const SingleTool& c : cases) {
        SCOPED_TRACE(c.section);
        SpeedButton* button = Form3->SpeedButtons[c.component];
        dirty(button);
        Form3->Images[2]->sendToBack();
        Form7->Label1->setCaption("allpic");

        Form6->SpeedButtons[c.tool]->click();
        EXPECT_EQ(sectionLines(c.section), buttonReset(QString::fromUtf8(c.caption)));
        EXPECT_EQ(armed(), c.section);
        EXPECT_TRUE(frontmost(Form3->Images[2]));
        EXPECT_TRUE(button->glyph().isNull());
        EXPECT_EQ(button->cursorId(), cursors::Default);
        EXPECT_EQ(button->layout(), SpeedButton::GlyphLeft);
        EXPECT_FALSE(button->flat());
        FontDef expected;
        expected.height = -13;
        expected.color = kWindowText;
        EXPECT_EQ(button->font(), expected);
        EXPECT_TRUE(button->isHidden());

        // Placed already: nothing is armed, nothing written.
        button->show();
        rewriteWorking({});
        Form6->SpeedButtons[c.tool]->click();
        EXPECT_EQ(armed(), "");
        EXPECT_EQ(working(), designFile());
        button->hide();
    }
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// The picture tools load their default picture; the changing picture has no hover picture.
// "启动图像" and "标题图像" go by their "visible" key, the others by the live image.
TEST_F(ToolBars, PictureToolsWriteThePictureResetAndLoadTheDefaultPicture)
{
    struct PictureTool {
        int tool;
        const char* section;
        int image;
        const char* picture;
        bool hover;
        bool byKey;
    };
    const PictureTool cases[] = {
        {18, "changeforpic", 58, "\\DATA\\pic\\change.jpg", false, false},
        {6, "captionpic", 53, "\\DATA\\pic\\captionpic.jpg", true, true},
        {14, "wallforpic", 49, "\\DATA\\pic\\wall.jpg", true, true},
        {33, "allpic", 54, "\\DATA\\pic\\allpic.jpg", true, false},
    };
    startTools();
    for (const PictureTool& c : cases) {
        SCOPED_TRACE(c.section);
        Image* image = Form3->Images[c.image];
        image->setAutoSize(true);
        image->setTransparent(true);
        image->setProportional(true);
        image->setCursorId(cursors::HandPoint);
        rewriteWorking({});

        Form6->ToolClick(c.tool);
        const QString picture = QString::fromUtf8(c.picture);
        EXPECT_EQ(sectionLines(c.section), pictureReset(41, 84, picture, c.hover ? picture : QString()));
        EXPECT_EQ(armed(), c.section);
        EXPECT_TRUE(frontmost(Form3->Images[2]));
        EXPECT_FALSE(image->picture().isNull());
        EXPECT_EQ(image->size(), QSize(84, 41));
        EXPECT_FALSE(image->autoSize());
        EXPECT_FALSE(image->transparent());
        EXPECT_FALSE(image->proportional());
        EXPECT_EQ(image->cursorId(), cursors::Default);

        // The one test that counts: a shown image with the key "false", or a hidden one with
        // the key "true".
        image->show();
        rewriteWorking(QStringLiteral("[%1]\r\nvisible=false\r\n").arg(c.section));
        Form6->ToolClick(c.tool);
        EXPECT_EQ(armed(), c.byKey ? QString::fromLatin1(c.section) : QString());
        image->hide();
        rewriteWorking(QStringLiteral("[%1]\r\nvisible=true\r\n").arg(c.section));
        Form6->ToolClick(c.tool);
        EXPECT_EQ(armed(), c.byKey ? QString() : QString::fromLatin1(c.section));
    }
}

// The page buttons go by their keys alone: each member reading exactly "false" (or missing) is
// reset; all four "true" disarms; a key reading neither resets nothing and keeps what was armed.
TEST_F(ToolBars, PageButtonsResetTheMembersWhoseKeyReadsFalse)
{
    struct PageCase {
        const char* name;
        QStringList keys;  // visible of pagebutton1 .. 4; "-" for no section
        QStringList reset;
        const char* armed;
    };
    const PageCase cases[] = {
        {"fourth missing", {"true", "true", "true", "-"}, {"pagebutton4"}, "pagebutton"},
        {"second and third false", {"true", "false", "false", "true"}, {"pagebutton2", "pagebutton3"}, "pagebutton"},
        {"all true", {"true", "true", "true", "true"}, {}, ""},
        {"fourth empty", {"true", "true", "true", ""}, {}, "allpic"},
    };
    const QStringList captions = {"最前一页", "上一页", "下一页", "最后一页"};
    startTools();
    // Shown buttons do not count.
    for (int n : {31, 32, 33, 34})
        Form3->SpeedButtons[n]->show();
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString sections;
        for (int k = 1; k <= 4; ++k) {
            if (c.keys[k - 1] != "-")
                sections += QStringLiteral("[pagebutton%1]\r\nvisible=%2\r\n").arg(k).arg(c.keys[k - 1]);
        }
        rewriteWorking(sections);
        Form7->Label1->setCaption("allpic");
        Form6->SpeedButton1Click();
        for (int k = 1; k <= 4; ++k) {
            const QString section = QStringLiteral("pagebutton%1").arg(k);
            QStringList expected;
            if (c.keys[k - 1] != "-")
                expected.append("visible=" + c.keys[k - 1]);
            if (c.reset.contains(section))
                expected += buttonReset(captions[k - 1], 25, 65);
            EXPECT_EQ(sectionLines(section), expected) << section.toStdString();
        }
        EXPECT_EQ(armed(), c.armed);
    }
}

// While a member of a pair is missing, the missing one is reset and the pair armed; the shown
// one keeps its section (its own address in "line" too) and its look. With both shown nothing is
// written and nothing stays armed.
TEST_F(ToolBars, PairToolsResetOnlyTheMemberThatIsNotShown)
{
    startTools();
    const QStringList homeLines = {"visible=true", "top=5", "left=6", "line=www.example.org", "caption=Home"};
    rewriteWorking("[htm]\r\n" + homeLines.join("\r\n") + "\r\n");
    SpeedButton* home = Form3->SpeedButtons[38];
    SpeedButton* mail = Form3->SpeedButtons[39];
    home->show();
    dirty(home);
    Form6->ToolClick(11);
    EXPECT_EQ(sectionLines("htm"), homeLines);
    EXPECT_EQ(sectionLines("mail"), buttonReset("给我写信", 40, 80, "support@morphalux.net"));
    EXPECT_EQ(armed(), "htmmail");
    EXPECT_FALSE(home->glyph().isNull());
    EXPECT_TRUE(home->font().bold);
    EXPECT_FALSE(home->isHidden());

    mail->show();
    rewriteWorking({});
    Form6->ToolClick(11);
    EXPECT_EQ(armed(), "");
    EXPECT_EQ(working(), designFile());

    Form6->SpeedButton17Click();
    EXPECT_EQ(sectionLines("next1"), buttonReset("上一个"));
    EXPECT_EQ(sectionLines("next2"), buttonReset("下一个"));
    EXPECT_EQ(armed(), "next");
}

TEST_F(ToolBars, WindowAdjustToolResetsTheAdjust2ButtonOnlyWhileItIsMissing)
{
    startTools();
    Form6->ToolClick(22);
    EXPECT_EQ(sectionLines("formbutton"), buttonReset("调节窗体"));
    EXPECT_EQ(sectionLines("seebutton"), buttonReset("调节窗体2"));
    EXPECT_EQ(armed(), "formbutton");

    Form3->SpeedButtons[48]->show();
    rewriteWorking({});
    Form6->ToolClick(22);
    EXPECT_EQ(sectionLines("formbutton"), buttonReset("调节窗体"));
    EXPECT_TRUE(sectionLines("seebutton").isEmpty());

    Form3->SpeedButtons[46]->show();
    rewriteWorking({});
    Form6->ToolClick(22);
    EXPECT_EQ(armed(), "");
    EXPECT_EQ(working(), designFile());
}

// The display elements with keys of their own: the title bar, the text box (the one tool that
// writes its place), the page indicator's title and the picture browser, whose panel takes
// the section's place and frames.
TEST_F(ToolBars, DisplayElementToolsWriteTheirOwnDefaults)
{
    startTools();
    Form6->SpeedButton2Click();
    EXPECT_EQ(sectionLines("picforcaption"),
              QStringList({"height=30", "width=573", "picture=\\DATA\\pic\\CAPTION.bmp", "autosize=0", "transparent=0",
                           "cursor=0", "proportional=0", "align=alnone"}));
    EXPECT_EQ(Form3->Images[38]->size(), QSize(573, 30));
    EXPECT_FALSE(Form3->Images[38]->picture().isNull());
    EXPECT_EQ(armed(), "picforcaption");

    Form3->Memo1->setColor(0xFF);
    Form3->Memo1->setScrollBars(Memo::Both);
    Form6->SpeedButton8Click();
    EXPECT_EQ(sectionLines("memo"), QStringList({"color=" + QString::number(int(0x80000005)), "Alignment=left",
                                                 "Bevelkind=None", "ScrollBars=None", "BorderStyle=bssingle", "Ctl3D=1",
                                                 "top=0", "left=0", "height=25", "width=161"})
                                        + fontLines(kTitleText, -13));
    EXPECT_EQ(Form3->Memo1->color(), int(0x80000005));
    EXPECT_EQ(Form3->Memo1->scrollBars(), Memo::NoScrollBars);
    EXPECT_EQ(armed(), "memo");

    Form6->SpeedButton9Click();
    EXPECT_EQ(sectionLines("pageforlabel"), QStringList({"color=15780518", "transparent=0", "autosize=0", "sound=",
                                                         "cursor=0", "caption=页     数", "height=17", "width=73"})
                                                + fontLines(kTitleText, -13) + fontLines(kTitleText, -13, "2"));
    EXPECT_EQ(armed(), "pageforlabel");

    rewriteWorking("[picshell]\r\ntop=12\r\nleft=34\r\n");
    Form6->SpeedButton7Click();
    EXPECT_EQ(sectionLines("picshell"), QStringList({"top=12", "left=34", "height=280", "width=280", "color1=0",
                                                     "color2=0", "color=" + QString::number(int(0x8000000F)), "pen1=1",
                                                     "pen2=1", "picture=\\DATA\\pic\\picshell.jpg", "small=false"}));
    EXPECT_EQ(Form3->Panel1->geometry(), QRect(34, 12, 280, 280));
    EXPECT_EQ(Form3->Shapes[8]->penWidth(), 1);
    EXPECT_EQ(Form3->Shapes[7]->penWidth(), 1);
    EXPECT_FALSE(Form3->Images[64]->picture().isNull());
    EXPECT_TRUE(Form3->Panel1->isHidden());
    EXPECT_EQ(armed(), "picshell");
    EXPECT_TRUE(services->errors().isEmpty());
}

// The sprite-window tool writes its start picture and sizes the window to it; the window shown
// already arms nothing.
TEST_F(ToolBars, SpriteWindowToolWritesItsStartPicture)
{
    startTools();
    Form6->SpeedButton34Click();
    EXPECT_EQ(key("move", "pic0"), "\\DATA\\pic\\rimform.bmp");
    const Picture& picture = Form29->Image1->picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(Form29->size(), QSize(picture.width(), picture.height()));
    EXPECT_EQ(armed(), "rimform");
    EXPECT_EQ(key("rimform", "visible"), "<missing>");

    Form29->showForm();
    Form6->SpeedButton34Click();
    EXPECT_EQ(armed(), "");
}

// A default picture that is missing or cannot be read is found before the tool writes: one
// message names it, the file stays as it was and the earlier armed kind stays armed.
TEST_F(ToolBars, ADefaultPictureThatCannotBeLoadedStopsTheToolBeforeItWrites)
{
    const struct {
        int tool;
        const char* picture;
        bool unreadable;
    } cases[] = {
        {33, "allpic.jpg", false},
        {2, "CAPTION.bmp", true},
        {2, "CAPTION.bmp", false},
        {34, "rimform.bmp", false},
    };
    startTools();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString picture = folder.filePath(QStringLiteral("\\DATA\\pic\\") + c.picture);
        ASSERT_TRUE(QFile::remove(picture));
        if (c.unreadable)
            folder.writeText(QStringLiteral("\\DATA\\pic\\") + c.picture, "no picture");
        rewriteWorking({});
        Form7->Label1->setCaption("memo");
        Form6->SpeedButtons[c.tool]->click();
        ASSERT_EQ(services->errors().size(), 1);
        EXPECT_TRUE(services->errors().first().contains(c.picture));
        EXPECT_EQ(working(), designFile());
        EXPECT_EQ(armed(), "memo");
    }
}

// Moving over a tool chooses what its popup commands act on; the tools of the first bar and
// of the album windows also slide the palette out and a docked designer down.
TEST_F(ToolBars, HoversChooseTheToolsElementAndSlideTheDockedWindows)
{
    struct Hover {
        int tool;
        const char* kind;  // null: left as it was
        const char* element;
        bool slides;
    };
    const Hover cases[] = {
        {2, nullptr, "picforcaption", true},
        {3, "close", "closeforbutton", true},
        {4, "minimize", "minimizeforbutton", true},
        {5, "shell", "shell", true},
        {1, "page", "pagebutton1", true},
        {17, "next", "next1", true},
        {18, nullptr, "changeforpic", true},
        {6, nullptr, "captionpic", true},
        {16, nullptr, nullptr, true},
        {11, "htmmail", "htm", false},
        {9, "page", "pageforpic", false},
        {8, nullptr, "memo", false},
        {14, "wall", "wallforpic", false},
        {13, "egis", "egis", false},
        {15, "soft", "soft", false},
        {12, "sys", "sysforbutton", false},
        {10, "about", "aboutforbutton", false},
        {34, nullptr, "rimform", false},
        {22, "form", "formbutton", false},
        {33, nullptr, "allpic", false},
        {7, nullptr, "picshell", false},
        {24, nullptr, "music", true},
        {25, nullptr, "wav", true},
        {26, nullptr, "lines", true},
        {27, nullptr, "ende", true},
        {28, nullptr, "soft2", true},
        {29, nullptr, "ok", true},
        {30, nullptr, "ok2", true},
        {31, nullptr, "htmii", true},
        {32, nullptr, "mailii", true},
    };
    startTools();
    Form6->setTop(-63);
    for (const Hover& c : cases) {
        SCOPED_TRACE(c.tool);
        SharedVariables& v = shared();
        v.CurrentToolKind = "before";
        v.CurrentElement = "before";
        Form7->Timer1->setEnabled(true);
        Form7->Timer2->setEnabled(false);
        Form6->Timer1->setEnabled(false);

        Form6->SpeedButtons[c.tool]->events.onMouseMove(0, 1, 1);
        EXPECT_EQ(v.CurrentToolKind, c.kind ? QString::fromUtf8(c.kind) : QStringLiteral("before"));
        EXPECT_EQ(v.CurrentElement, c.element ? QString::fromUtf8(c.element) : QStringLiteral("before"));
        EXPECT_EQ(Form7->Timer2->enabled(), c.slides);
        EXPECT_EQ(Form7->Timer1->enabled(), !c.slides);
        EXPECT_EQ(Form6->Timer1->enabled(), c.slides);
    }
    Form7->Timer2->setEnabled(false);
    Form6->ToolBar5->events.onMouseMove(0, 1, 1);
    EXPECT_TRUE(Form7->Timer2->enabled());
    // A designer that is not docked does not slide.
    Form6->setTop(100);
    Form6->Timer1->setEnabled(false);
    Form6->SpeedButtons[3]->events.onMouseMove(0, 1, 1);
    EXPECT_FALSE(Form6->Timer1->enabled());
}

// The end-to-end road: a tool arms its element, the next click on the canvas places it there
// with its keys.
TEST_F(ToolBars, AToolsElementIsPlacedByTheNextClickOnTheCanvas)
{
    startTools();
    Form6->SpeedButtons[4]->click();
    ASSERT_EQ(armed(), "minimizeforbutton");
    clickCanvas({120, 90});
    SpeedButton* minimize = Form3->SpeedButtons[35];
    EXPECT_FALSE(minimize->isHidden());
    EXPECT_EQ(minimize->geometry(), QRect(120, 90, 65, 25));
    EXPECT_EQ(minimize->caption(), "最小化");
    EXPECT_EQ(key("minimizeforbutton", "visible"), "true");
    EXPECT_EQ(key("minimizeforbutton", "left"), "120");
    EXPECT_EQ(key("minimizeforbutton", "top"), "90");
    EXPECT_EQ(key("minimizeforbutton", "caption"), "最小化");
    EXPECT_EQ(armed(), "");

    // Added again while it is there: nothing is armed, so a click places nothing more.
    Form6->SpeedButtons[4]->click();
    EXPECT_EQ(armed(), "");
}

QStringList visibleCaptions(const ToolBar* bar)
{
    QStringList captions;
    for (const SpeedButton* button : bar->findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden())
            captions.append(button->caption());
    }
    return captions;
}

// The bars hold their flat tools in order, each with its tool tip and popup menu; ">>" adds the
// second and third bars and the window grows to take them in.
TEST_F(ToolBars, TheBarsCarryTheirToolsAndMoreOpensTheOtherTwo)
{
    startTools();
    EXPECT_EQ(visibleCaptions(Form6->ToolBar1),
              QStringList({"标题栏", "关闭", "最小化", "介面转换", "页转换", "个转换", "变化图像", "标题图像", ">>"}));
    EXPECT_EQ(visibleCaptions(Form6->ToolBar2),
              QStringList({"主页连接", "页数", "共享文本", "启动图像", "屏幕保护", "附件", "系统设置", "关于"}));
    EXPECT_EQ(visibleCaptions(Form6->ToolBar3), QStringList({"框架图像", "窗体调节", "共享图像", "图像浏览器"}));
    EXPECT_EQ(visibleCaptions(Form6->ToolBar4),
              QStringList({"音乐按钮", "提示音按钮", "连接按钮", "自动激活按钮", "附件", "确定按钮"}));
    EXPECT_EQ(visibleCaptions(Form6->ToolBar5), QStringList({"确定按钮", "我的主页", "给我写信"}));
    for (int hidden : {19, 20, 21, 23})
        EXPECT_TRUE(Form6->SpeedButtons[hidden]->isHidden()) << hidden;
    for (int n = 1; n <= 34; ++n) {
        const SpeedButton* tool = Form6->SpeedButtons[n];
        ASSERT_TRUE(tool) << n;
        EXPECT_TRUE(tool->flat()) << n;
        EXPECT_TRUE(tool->glyph().isNull()) << n;
        EXPECT_GE(tool->width(), QFontMetrics(tool->font().toQFont()).horizontalAdvance(tool->caption())) << n;
    }
    EXPECT_EQ(Form6->SpeedButtons[5]->hint(), "窗体的介面转换，就是流行的换肤，但需要输入介面文件。");
    // The tool tips follow the designer's "显示控件注释", on at a first start.
    EXPECT_TRUE(showHint(Form6->SpeedButtons[5]));
    Form6->N144->click();
    EXPECT_FALSE(showHint(Form6->SpeedButtons[5]));
    EXPECT_EQ(Form6->SpeedButtons[3]->popupMenu(), Form6->PopupMenu1);
    EXPECT_EQ(Form6->SpeedButtons[33]->popupMenu(), Form6->PopupMenu2);
    EXPECT_EQ(Form6->SpeedButtons[29]->popupMenu(), Form6->PopupMenu2);
    EXPECT_EQ(Form6->SpeedButtons[9]->popupMenu(), Form6->PopupMenu3);
    EXPECT_EQ(Form6->SpeedButtons[16]->popupMenu(), nullptr);
    EXPECT_EQ(Form6->N12->caption(), "图像形式");
    EXPECT_EQ(Form6->N14->caption(), "标题形式");
    EXPECT_EQ(Form6->N147->caption(), "删除");
    EXPECT_EQ(Form6->N146->caption(), "删除");
    EXPECT_EQ(Form6->N108->caption(), "图像形式");
    EXPECT_EQ(Form6->N148->caption(), "删除");
    EXPECT_FALSE(saveScreenshot(Form6, "designer_tool_bar1").isEmpty());

    const int collapsed = Form6->height();
    Form6->SpeedButtons[16]->click();
    EXPECT_TRUE(Form6->ToolBar2->visible());
    EXPECT_TRUE(Form6->ToolBar3->visible());
    EXPECT_GT(Form6->height(), collapsed);
    EXPECT_GE(Form6->width(), Form6->ToolBar2->sizeHint().width());
    EXPECT_FALSE(saveScreenshot(Form6, "designer_tool_bars_more").isEmpty());

    Form6->Button3Click();
    EXPECT_FALSE(Form6->ToolBar2->visible());
    EXPECT_FALSE(Form6->ToolBar3->visible());

    // The bars of the system-settings and about windows in place of the first.
    Form6->ToolBar1->hide();
    Form6->ToolBar4->show();
    Form6->adjustSize();
    EXPECT_FALSE(saveScreenshot(Form6, "designer_tool_bar4").isEmpty());
    Form6->ToolBar4->hide();
    Form6->ToolBar5->show();
    Form6->adjustSize();
    EXPECT_FALSE(saveScreenshot(Form6, "designer_tool_bar5").isEmpty());
}

}  // namespace
