/*
 * Tests the designer tools that place controls on the album's system-settings window (Form15) and
 * about window (Form14). A tool click writes its control's default section, brings that window's
 * surface to the front and arms the section in Form6->Label2. The next click on that window places
 * the control there. A control already shown is not armed and writes nothing. Keys already in a
 * section and not among the defaults are kept.
 */
#include "tool_bars_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"

namespace {

using AlbumWindowTools = ToolBarsTest;

// The lines come in the file's order: caption2 only for the switches, then the button size and
// flags, then the font lines.
QStringList buttonLines(const QString& caption, const QString& caption2 = {})
{
    QStringList lines = {"sound=", "cursor=0", "ltems=1", "caption=" + caption};
    if (!caption2.isEmpty())
        lines.append("caption2=" + caption2);
    lines += QStringList{"height=40", "width=80", "picture=false", "flat=0"};
    return lines + fontLines(kWindowText, -11);
}

// Each tool of the two windows writes its control's defaults (the switches with their second
// caption), brings that window's surface to the front and arms the section in TForm6.Label2;
// a control already shown is not armed, and Label2 is cleared.
TEST_F(AlbumWindowTools, ToolsWriteTheirControlsDefaultsAndArmThemForTheirWindow)
{
    // control and surface are functions so that the forms' members are looked up when each row
    // runs, after startTools, not when the table is built.
    struct Row {
        int tool;
        const char* section;
        QStringList lines;
        QWidget* (*control)();
        Image* (*surface)();
    };
    const auto settings = []() -> Image* { return Form15->Image2; };
    const auto about = []() -> Image* { return Form14->Image2; };
    const Row rows[] = {
        {24, "music", buttonLines("关闭音乐", "启动音乐"), []() -> QWidget* { return Form15->SpeedButton37; },
         settings},
        {25, "wav", buttonLines("关闭提示音", "启动提示音"), []() -> QWidget* { return Form15->SpeedButton38; },
         settings},
        {26, "lines", buttonLines("关闭连接", "启动连接"), []() -> QWidget* { return Form15->SpeedButton39; },
         settings},
        {27, "ende", buttonLines("非自动激活", "自动激活"), []() -> QWidget* { return Form15->SpeedButton40; },
         settings},
        {28, "soft2", buttonLines("运行附件"), []() -> QWidget* { return Form15->SpeedButton41; }, settings},
        {29, "ok", buttonLines("确  定"), []() -> QWidget* { return Form15->SpeedButton1; }, settings},
        {30, "ok2", buttonLines("确  定"), []() -> QWidget* { return Form14->SpeedButton1; }, about},
        {31, "htmii",
         QStringList({"color=15780518", "transparent=0", "autosize=0", "sound=", "cursor=0", "caption=我的主页",
                      "height=17", "width=73"})
             + fontLines(kTitleText, -13),
         []() -> QWidget* { return Form14->Label38; }, about},
        {32, "mailii",
         QStringList({"color=15780518", "transparent=0", "autosize=0", "sound=", "cursor=0", "caption=给我写信",
                      "height=17", "width=73"})
             + fontLines(kTitleText, -13),
         []() -> QWidget* { return Form14->Label39; }, about},
    };
    startTools();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        rewriteWorking({});
        // The surface is sent to the back so that frontmost proves the tool click raised it.
        r.surface()->sendToBack();
        Form7->Label1->setCaption("allpic");
        Form6->SpeedButtons[r.tool]->click();
        EXPECT_EQ(sectionLines(r.section), r.lines);
        EXPECT_EQ(Form6->Label2->caption(), r.section);
        EXPECT_TRUE(frontmost(r.surface()));
        EXPECT_EQ(armed(), "allpic");

        // With its control already shown, a second click clears Label2 and leaves the working file
        // equal to the design file.
        r.control()->show();
        rewriteWorking({});
        Form6->SpeedButtons[r.tool]->click();
        EXPECT_EQ(Form6->Label2->caption(), "");
        EXPECT_EQ(working(), designFile());
        r.control()->hide();
    }
    // None of the nine tools reports an error.
    EXPECT_TRUE(services->errors().isEmpty());
}

// The about window's titles keep their hover font and link; only the listed keys change.
TEST_F(AlbumWindowTools, AboutWindowTitlesKeepTheirHoverFontAndLink)
{
    // The section already holds a link, a hover font and visible=false. The tool must rewrite
    // caption but leave these keys as they were.
    startTools(
        "[htmii]\r\nvisible=false\r\ncaption=mine\r\nline=www.example.org\r\nfont.size2=14\r\nfont.style.fsbold2=1\r\n");
    Form6->SpeedButton31Click();
    EXPECT_EQ(key("htmii", "caption"), "我的主页");
    EXPECT_EQ(key("htmii", "line"), "www.example.org");
    EXPECT_EQ(key("htmii", "font.size2"), "14");
    EXPECT_EQ(key("htmii", "font.style.fsbold2"), "1");
    EXPECT_EQ(key("htmii", "visible"), "false");
}

// Armed from the tool bar, the switch lands where the system-settings window is clicked next,
// with its defaults.
TEST_F(AlbumWindowTools, AnArmedControlIsPlacedByTheNextClickOnItsWindow)
{
    startTools();
    Form15->showForm();
    // The armed switch is placed at the press point (30,40) with its default 80 × 40 size, written
    // as visible, and the arming is cleared.
    Form6->SpeedButton25Click();
    Form15->Image2MouseDown(MouseButton::Left, 0, 30, 40);
    EXPECT_FALSE(Form15->SpeedButton38->isHidden());
    EXPECT_EQ(Form15->SpeedButton38->geometry(), QRect(30, 40, 80, 40));
    EXPECT_EQ(key("wav", "visible"), "true");
    EXPECT_EQ(key("wav", "caption2"), "启动提示音");
    EXPECT_EQ(Form6->Label2->caption(), "");
}

}  // namespace
