// The controls of the about and system-settings windows, and the captions the four switches of
// the system-settings window start with: a switch is on while it shows its "caption".
#include "loader_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"

namespace {

using LoaderSwitches = LoaderTest;

QString switchSections(const QString& musicVisible = "true")
{
    QString text;
    const QList<QStringList> switches = {{"music", "关闭音乐", "启动音乐"},
                                         {"wav", "关闭提示音", "启动提示音"},
                                         {"lines", "关闭连接", "启动连接"},
                                         {"ende", "非自动激活", "自动激活"}};
    for (const QStringList& s : switches) {
        text += QStringLiteral("[%1]\r\ncaption=%2\r\ncaption2=%3\r\ntop=5\r\nleft=7\r\n").arg(s[0], s[1], s[2]);
        const QString visible = s[0] == "music" ? musicVisible : QStringLiteral("true");
        if (!visible.isNull())
            text += "visible=" + visible + "\r\n";
    }
    return text;
}

// Without a system-settings element the album shows no switch: music and prompt sounds, which
// the user could not switch on, are on; links and auto-activate take their start flags.
TEST_F(LoaderSwitches, PlayModeWithoutSettingsElementSetsOnlyTheStartCaptions)
{
    writeSettingsValue("music", 1);
    writeInterface("[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox9=0\r\ncheckbox6=0\r\ncheckbox7=1\r\ncheckbox4=1\r\n"
                   + switchSections());
    load();
    EXPECT_EQ(Form15->SpeedButton37->caption(), "关闭音乐");    // "caption": on, whatever "checkbox9"
    EXPECT_EQ(Form15->SpeedButton38->caption(), "关闭提示音");  // "caption": on, whatever "checkbox6"
    EXPECT_EQ(Form15->SpeedButton39->caption(), "关闭连接");    // "checkbox7" on
    EXPECT_EQ(Form15->SpeedButton40->caption(), "自动激活");    // "checkbox8" off
    for (SpeedButton* s :
         {Form15->SpeedButton37, Form15->SpeedButton38, Form15->SpeedButton39, Form15->SpeedButton40}) {
        EXPECT_FALSE(s->visible());
        EXPECT_EQ(s->pos(), QPoint(0, 0));
    }
}

TEST_F(LoaderSwitches, VisibleSwitchInPlayModeTakesTheRememberedState)
{
    struct Case {
        const char* form25;
        int remembered;  // -1: no registry value
        const char* caption;
    };
    const Case cases[] = {
        {"checkbox4=1\r\ncheckbox9=1\r\n", 1, "启动音乐"},  {"checkbox4=1\r\ncheckbox9=1\r\n", 0, "关闭音乐"},
        {"checkbox4=1\r\ncheckbox9=1\r\n", -1, "关闭音乐"}, {"checkbox4=0\r\ncheckbox9=1\r\n", 1, "关闭音乐"},
        {"checkbox4=1\r\ncheckbox9=0\r\n", -1, "启动音乐"},
    };
    for (const Case& c : cases) {
        clearSettingsKey();
        if (c.remembered >= 0)
            writeSettingsValue("music", c.remembered);
        writeInterface(QStringLiteral("[sys]\r\nkeep=true\r\n[sysforpic]\r\nvisible=true\r\n[form25]\r\n") + c.form25
                       + switchSections());
        load();
        EXPECT_EQ(Form15->SpeedButton37->caption(), QString::fromUtf8(c.caption)) << c.form25 << c.remembered;
        EXPECT_TRUE(Form15->SpeedButton37->visible());
        EXPECT_EQ(Form15->SpeedButton37->pos(), QPoint(7, 5));
    }
}

TEST_F(LoaderSwitches, SwitchVisibilityInPlayModeWithSettingsElement)
{
    createWindows();
    Form15->SpeedButton37->setCaption("原来的");
    // [music] without "visible" and [wav] "false": no button, so on, and otherwise untouched;
    // [lines] "false": caption only.
    writeInterface("[sys]\r\nkeep=true\r\n[sysforbutton]\r\nvisible=true\r\n[form25]\r\ncheckbox7=1\r\n"
                   + switchSections(QString())
                         .replace("[lines]\r\n", "[lines]\r\nvisible=false\r\n")
                         .replace("[wav]\r\n", "[wav]\r\nvisible=false\r\n"));
    load();
    EXPECT_EQ(Form15->SpeedButton37->caption(), "关闭音乐");
    EXPECT_FALSE(Form15->SpeedButton37->visible());
    EXPECT_EQ(Form15->SpeedButton38->caption(), "关闭提示音");
    EXPECT_FALSE(Form15->SpeedButton38->visible());
    EXPECT_EQ(Form15->SpeedButton39->caption(), "关闭连接");
    EXPECT_FALSE(Form15->SpeedButton39->visible());
    EXPECT_TRUE(Form15->SpeedButton40->visible());
    EXPECT_EQ(Form15->SpeedButton40->caption(), "自动激活");  // "checkbox8" off
}

// In design mode, and for a "keep" that is not exactly "true", visible switches show "caption".
TEST_F(LoaderSwitches, DesignModeShowsTheCaptionOfVisibleSwitches)
{
    for (const char* keep : {"false", "TRUE"}) {
        writeInterface(QStringLiteral("[sys]\r\nkeep=%1\r\n[form25]\r\ncheckbox8=0\r\n").arg(keep) + switchSections());
        load();
        EXPECT_EQ(Form15->SpeedButton40->caption(), "非自动激活") << keep;
        EXPECT_TRUE(Form15->SpeedButton40->visible()) << keep;
        EXPECT_EQ(Form15->SpeedButton40->pos(), QPoint(7, 5)) << keep;
    }
}

TEST_F(LoaderSwitches, AboutAndSettingsControls)
{
    writeInterface(
        "[sys]\r\nkeep=true\r\n[ok]\r\nvisible=true\r\ncaption=好\r\ntop=3\r\n[ok2]\r\nvisible=true\r\n"
        "caption=知道了\r\n[soft2]\r\nvisible=false\r\n[htmii]\r\nvisible=true\r\ncaption=主页\r\n"
        "color=255\r\nwidth=60\r\nheight=20\r\n[mailii]\r\nvisible=1\r\n");
    load();
    EXPECT_TRUE(Form15->SpeedButton1->visible());
    EXPECT_EQ(Form15->SpeedButton1->caption(), "好");
    EXPECT_TRUE(Form14->SpeedButton1->visible());
    EXPECT_EQ(Form14->SpeedButton1->caption(), "知道了");
    EXPECT_FALSE(Form15->SpeedButton41->visible());
    EXPECT_TRUE(Form14->Label38->visible());
    EXPECT_EQ(Form14->Label38->caption(), "主页");
    EXPECT_EQ(Form14->Label38->size(), QSize(60, 20));
    EXPECT_EQ(Form14->Label38->color(), 255);  // the title's own colour, not the window description's
    EXPECT_FALSE(Form14->Label39->visible());
}

}  // namespace
