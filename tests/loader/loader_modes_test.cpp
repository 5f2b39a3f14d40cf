// What the mode of the interface file decides: the sub elements' mode rule, the elements of the
// enlarged window, and in play mode the opacity and the start-up window's duration.
#include "loader_fixture.h"

#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform3.h"

namespace {

using LoaderModes = LoaderTest;

// A null keep gives no [sys] section at all; any other string, empty included, writes the keep
// key.
QString sysSection(const QString& keep)
{
    return keep.isNull() ? QString() : QStringLiteral("[sys]\r\nkeep=%1\r\n").arg(keep);
}

// Sub button 5, sub image 5 and sub title 7 against main button 1, main image 1 and main title 3.
TEST_F(LoaderModes, SubElementsFollowTheModeRule)
{
    struct Case {
        const char* keep;  // nullptr: no "keep" key
        int down;
        bool subShown;
    };
    // Only the exact lowercase "true" with down 0 hides the sub elements. A down of 12, any other
    // spelling, "1" or no key leaves them shown.
    const Case cases[] = {
        {"false", 0, true}, {"false", 12, true}, {nullptr, 0, true}, {"true", 0, false},
        {"true", 12, true}, {"TRUE", 0, true},   {"True", 0, true},  {"1", 0, true},
    };
    for (const Case& c : cases) {
        writeInterface(sysSection(c.keep ? QString::fromLatin1(c.keep) : QString())
                       + QStringLiteral("[form25]\r\ndown=%1\r\n").arg(c.down)
                       + "[button5]\r\nvisible=true\r\ncaption=副5\r\n[picture5]\r\nvisible=true\r\ntop=7\r\n"
                         "[label7]\r\nvisible=true\r\ncaption=标题7\r\n[sbutton1]\r\nvisible=true\r\n"
                         "[spicture1]\r\nvisible=true\r\n[slabel3]\r\nvisible=true\r\n");
        load();
        const std::string name = std::string(c.keep ? c.keep : "(none)") + " down " + std::to_string(c.down);
        // SpeedButtons 15, Images 22 and Labels 17 are sub button 5, sub image 5 and sub title 7.
        EXPECT_EQ(Form3->SpeedButtons[15]->visible(), c.subShown) << name;
        EXPECT_EQ(Form3->Images[22]->visible(), c.subShown) << name;
        EXPECT_EQ(Form3->Labels[17]->visible(), c.subShown) << name;
        // Hidden or not, every key of the section has been applied.
        EXPECT_EQ(Form3->SpeedButtons[15]->caption(), "副5") << name;
        EXPECT_EQ(Form3->Images[22]->top(), 7) << name;
        EXPECT_EQ(Form3->Labels[17]->caption(), "标题7") << name;
        EXPECT_TRUE(Form3->SpeedButtons[1]->visible()) << name;
        EXPECT_TRUE(Form3->Images[8]->visible()) << name;
        EXPECT_TRUE(Form3->Labels[3]->visible()) << name;
        // The loader does not hide these itself, so without this step a case that expects them
        // hidden would still see them shown from the case before.
        for (QWidget* w : {static_cast<QWidget*>(Form3->SpeedButtons[15]), static_cast<QWidget*>(Form3->Images[22]),
                           static_cast<QWidget*>(Form3->Labels[17])})
            w->hide();  // as the hide-all before the next load
    }
}

TEST_F(LoaderModes, EnlargedWindowElementsShowInDesignModeOnly)
{
    const QString elements =
        "[seebutton]\r\nvisible=true\r\n[seepic]\r\nvisible=true\r\n[seelabel]\r\nvisible=true\r\n"
        "[formbutton]\r\nvisible=true\r\n[formpic]\r\nvisible=true\r\n[formlabel]\r\nvisible=true\r\n";
    // In play mode, SpeedButtons 48, Images 61 and Labels 49 stay hidden even though their
    // sections are read, while SpeedButtons 46, Images 60 and Labels 48 show.
    writeInterface(sysSection("true") + elements);
    load();
    EXPECT_FALSE(Form3->SpeedButtons[48]->visible());
    EXPECT_FALSE(Form3->Images[61]->visible());
    EXPECT_FALSE(Form3->Labels[49]->visible());
    EXPECT_EQ(Form3->Images[61]->size(), QSize(84, 41));  // applied all the same
    EXPECT_TRUE(Form3->SpeedButtons[46]->visible());
    EXPECT_TRUE(Form3->Images[60]->visible());
    EXPECT_TRUE(Form3->Labels[48]->visible());

    // In design mode, the elements held back in play mode show as well.
    writeInterface(sysSection("false") + elements);
    load();
    EXPECT_TRUE(Form3->SpeedButtons[48]->visible());
    EXPECT_TRUE(Form3->Images[61]->visible());
    EXPECT_TRUE(Form3->Labels[49]->visible());
}

// Decoration image 3 is window-adjust item 3 and frame 3 ("shape3") item 8.
TEST_F(LoaderModes, WindowAdjustSettingsHoldTheirElementBack)
{
    struct Case {
        const char* form20;
        bool picShown;
        bool frameShown;
    };
    // "right" or "down" at 1, with "appear" or "appear2" naming item 3, hides image 3; naming item
    // 8 hides the frame. "right=0" holds nothing back by itself, and "true" does not count as 1.
    const Case cases[] = {
        {"right=1\r\nappear=3\r\n", false, true},
        {"right=0\r\nappear=3\r\n", true, true},
        {"down=1\r\nappear2=3\r\n", false, true},
        {"right=1\r\nappear=8\r\n", true, false},
        {"right=0\r\nappear=8\r\ndown=1\r\nappear2=8\r\n", true, false},
        {"right=true\r\nappear=8\r\n", true, true},
    };
    for (const Case& c : cases) {
        writeInterface(QStringLiteral("[form20]\r\n") + QString::fromLatin1(c.form20)
                       + "[pic3]\r\nvisible=true\r\n[shape3]\r\nvisible=true\r\nwidth=20\r\nheight=20\r\nalign=2\r\n");
        load();
        EXPECT_EQ(Form3->Images[5]->visible(), c.picShown) << c.form20;
        EXPECT_EQ(Form3->Shapes[4]->visible(), c.frameShown) << c.form20;
        EXPECT_EQ(Form3->Shapes[4]->size(), QSize(20, 20)) << c.form20;
        // Both are hidden again by hand so that the next case starts from hidden controls.
        Form3->Images[5]->hide();
        Form3->Shapes[4]->hide();
    }
}

TEST_F(LoaderModes, OpacityAppliesToTheSixAlbumWindowsInPlayModeOnly)
{
    createWindows();
    // The same value is expected on each of these six windows.
    const QList<Form*> windows = {Form1, Form2, Form3, Form13, Form14, Form15};
    struct Case {
        const char* keep;
        const char* opacity;  // nullptr: no key
        int alpha;
    };
    // 300 is capped at 255, a missing key gives 255, and 0 stays 0.
    const Case cases[] = {
        {"true", "200", 200}, {"true", "300", 255}, {"true", nullptr, 255}, {"true", "255", 255}, {"true", "0", 0},
    };
    for (const Case& c : cases) {
        writeInterface(sysSection(c.keep)
                       + (c.opacity ? QStringLiteral("[form25]\r\ncheckbox5=%1\r\n").arg(c.opacity) : QString()));
        load();
        for (Form* window : windows)
            EXPECT_EQ(window->alphaBlendValue(), c.alpha)
                << window->objectName().toStdString() << " " << (c.opacity ? c.opacity : "-");
    }
    // A design-mode run leaves the opacity the last run gave (0).
    writeInterface(sysSection("false") + "[form25]\r\ncheckbox5=200\r\n");
    load();
    for (Form* window : windows)
        EXPECT_EQ(window->alphaBlendValue(), 0) << window->objectName().toStdString();
}

TEST_F(LoaderModes, StartupDurationInPlayModeOnly)
{
    struct Case {
        const char* keep;
        const char* form1;
        int interval;
    };
    // A duration that is no time at all ends the start-up window at the first tick.
    const Case cases[] = {
        {"true", "visible=1\r\ntimer1=8000\r\n", 8000},  {"true", "visible=1\r\n", 3000},
        {"true", "visible=1\r\ntimer1=0\r\n", 1},        {"true", "visible=1\r\ntimer1=-500\r\n", 1},
        {"true", "visible=1\r\ntimer1=soon\r\n", 1},     {"true", "visible=1\r\ntimer1=\r\n", 1},
        {"true", "visible=0\r\ntimer1=8000\r\n", 5000},  // the interval the start set stays
        {"false", "visible=1\r\ntimer1=8000\r\n", 5000}, {"True", "visible=1\r\ntimer1=8000\r\n", 5000},
    };
    for (const Case& c : cases) {
        writeInterface(sysSection(c.keep) + "[form1]\r\n" + c.form1);
        createWindows();
        // The timer is disabled and set to 5000 before each load, so a case the loader leaves
        // alone shows 5000 and any change to the running state would show.
        Form1->Timer1->setEnabled(false);
        Form1->Timer1->setInterval(5000);
        load();
        EXPECT_EQ(Form1->Timer1->interval(), c.interval) << c.keep << " " << c.form1;
        EXPECT_FALSE(Form1->Timer1->enabled());  // the running state is not touched
    }
}

}  // namespace
