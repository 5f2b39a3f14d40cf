/*
 * Tests the title delete command, run from Form3's N40 and from the palette's Form7->N1Click,
 * which resets a title's section in the working design and hides its label. Each delete acts on
 * shared().CurrentElement, so the fixture's deleteTitle sets that before it clicks. The cases
 * cover the reset keys and their order, the rule that titles go from the highest number down, and
 * the special resets of the home page and window adjust titles. They also check that a refusal, or
 * a current element that is no title, leaves both the design and the undo copy \bak.dat as they
 * were.
 */
#include "titles_fixture.h"

#include "forms/tform7.h"

#include "model/button_section.h"

namespace {

class TitleDelete : public TitleTest {
protected:
    // The current element is set before the click because the command reads it when it runs; set
    // afterwards, the delete would act on the element that was current before.
    void deleteTitle(const QString& section)
    {
        shared().CurrentElement = section;
        Form3->N40->click();
    }
    // Only shows labels; the order rule looks at whether the next member's label is shown.
    static void showLabels(std::initializer_list<int> labels)
    {
        for (int n : labels)
            Form3->Labels[n]->show();
    }
};

// The reset section of a sub title, in the order a section that did not exist gets its keys.
const QStringList kResetKeys = {
    "color=15780518",
    "transparent=0",
    "autosize=1",
    "sound=",
    "cursor=0",
    "caption=Label20",
    "top=0",
    "left=0",
    "height=16",
    "width=48",
    "font.charset=1",
    "font.color=-2147483616",
    "font.height=-13",
    "font.name=宋体",
    "font.size=10",
    "visible=false",
    "font.style.fsbold=0",
    "font.style.fsitalic=0",
    "font.style.fsunderline=0",
    "font.style.fsstrikeout=0",
    "font.charset2=1",
    "font.color2=-2147483616",
    "font.height2=-13",
    "font.name2=宋体",
    "font.size2=10",
    "font.style.fsbold2=0",
    "font.style.fsitalic2=0",
    "font.style.fsunderline2=0",
    "font.style.fsstrikeout2=0",
};

// A sub title labelN is shown by Labels[N + 10], so label20 is Labels[30] and label19 is
// Labels[29]. All of Labels[11] to Labels[30] are shown to prove that the last member may go while
// the others are visible.
TEST_F(TitleDelete, TheLastSubTitleGoesWhateverTheOthersShowAndIsResetToItsDefaults)
{
    startDesign(
        designFile("[label20]\r\nvisible=true\r\ntop=5\r\nleft=6\r\ncaption=旧\r\nsound=\\a.wav\r\n"
                   "font.style.fsbold=1\r\nfont.name2=黑体\r\ncursor=-21\r\n"));
    for (int n = 11; n <= 30; ++n)
        Form3->Labels[n]->show();
    Label* title = Form3->Labels[30];
    title->setCaption("旧");
    title->setCursorId(cursors::HandPoint);
    title->setBounds(6, 5, 70, 20);
    // Bold, underline and another name are put on the live label so that the checks below can tell
    // that the font comes from the stored reset values and not from the label.
    FontDef bold = title->font();
    bold.bold = true;
    bold.underline = true;
    bold.name = QStringLiteral("黑体");
    title->setFont(bold);

    deleteTitle("label20");

    // readSectionValues gives "key=value" lines. Membership alone is checked here because the
    // section already held keys, so the order is not the fresh one.
    QStringList written;
    for (const QString& line : ini().readSectionValues("label20"))
        written << line;
    for (const QString& expected : kResetKeys)
        EXPECT_TRUE(written.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(title->isHidden());
    EXPECT_EQ(title->cursorId(), cursors::Default);
    // The label keeps its caption and place; its font is the stored one, without styles.
    EXPECT_EQ(title->caption(), "旧");
    EXPECT_EQ(title->pos(), QPoint(6, 5));
    EXPECT_EQ(title->font().name, "宋体");
    EXPECT_EQ(title->font().size(), 10);
    // int(0x80000020) is the same value as the reset's stored font.color=-2147483616.
    EXPECT_EQ(title->font().color, int(0x80000020));
    EXPECT_FALSE(title->font().bold || title->font().underline);

    // Once label20 is gone, label19 is the last member and may go; its caption is reset to its own
    // default, "Label19".
    deleteTitle("label19");
    EXPECT_TRUE(Form3->Labels[29]->isHidden());
    EXPECT_EQ(key("label19", "caption"), "Label19");
}

TEST_F(TitleDelete, ASectionThatDidNotExistGetsTheKeysInTheSystemsOrder)
{
    startDesign();
    // The whole list is compared, so both the key order and the values must match kResetKeys.
    deleteTitle("label20");
    EXPECT_EQ(ini().readSectionValues("label20"), kResetKeys);
}

struct OrderCase {
    const char* section;
    std::initializer_list<int> shown;
    // Also read as a flag: *refusal is false for the empty string.
    const char* refusal;  // the message's second line; empty when the title goes
};

// Only the next member's label blocks a delete: label5 is refused while Labels[16] (label6) is
// shown, and goes while only Labels[17] is shown, even though the design sets label6 visible=true.
// Main titles map directly, so slabel9 is refused by Labels[10] (slabel10).
TEST_F(TitleDelete, MainAndSubTitlesGoFromTheHighestNumberDown)
{
    const OrderCase cases[] = {
        {"label5", {16}, "先删除label20...才能删除label5"},
        {"label1", {12}, "先删除label20...最后删除label1"},
        {"slabel9", {10}, "先删除Slabel10...才能删除Slabel9"},
        {"slabel1", {2}, "先删除Slabel10...最后删除Slabel1"},
        // Only the next member counts, and only its label, not its "visible" key.
        {"label5", {17}, ""},
        {"slabel4", {}, ""},
    };
    startDesign(designFile("[label6]\r\nvisible=true\r\n"));
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.section);
        // Every title label is hidden first so that each case starts with only its own c.shown
        // visible.
        for (int n = 1; n <= 30; ++n)
            Form3->Labels[n]->hide();
        showLabels(c.shown);
        services->clear();
        const QString before = working();
        // The marker text lets a delete be told apart from a refusal: a delete overwrites \bak.dat
        // with the design as it was before, and a refusal leaves the marker.
        folder.writeText("\\bak.dat", "the change before");

        deleteTitle(c.section);

        // A refusal changes nothing, the undo copy included; a delete takes it first.
        if (*c.refusal) {
            // A refusal beeps once and shows one message, whose first line is fixed and whose
            // second line names the order.
            EXPECT_EQ(services->callsOf("beep").size(), 1);
            EXPECT_EQ(services->messages(),
                      QStringList({QStringLiteral("请按顺序从大到小删除标题！\r\n") + c.refusal}));
            EXPECT_EQ(working(), before);
            EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
        } else {
            EXPECT_TRUE(services->messages().isEmpty());
            EXPECT_EQ(key(c.section, "visible"), "false");
            EXPECT_EQ(folder.readText("\\bak.dat"), before);
        }
    }
}

TEST_F(TitleDelete, TheHomePageTitleGetsTheMakersAddressBack)
{
    startDesign(designFile("[htmforlabel]\r\nvisible=true\r\nline=my.example\r\nautosize=1\r\nheight=40\r\n"));
    deleteTitle("htmforlabel");
    // The typed address, autosize and height are replaced by the defaults: height 17, width 73,
    // autosize 0.
    EXPECT_EQ(key("htmforlabel", "line"), defaultHomePage());
    EXPECT_EQ(key("htmforlabel", "autosize"), "0");
    EXPECT_EQ(key("htmforlabel", "height"), "17");
    EXPECT_EQ(key("htmforlabel", "width"), "73");
    EXPECT_EQ(key("htmforlabel", "caption"), "我的主页");
}

TEST_F(TitleDelete, TheWindowAdjustTitleGivesTheWindowBackAndTheLastOneItsExtension)
{
    struct Case {
        int state;
        bool pictureShown;
        int adjustClicks;
        const char* right;
    };
    // State 1 clicks the window adjust label once and state 2 does not. form20's right and down go
    // back to "0" unless Images[60] is shown, when they stay "1".
    const Case cases[] = {
        {1, false, 1, "0"},
        {2, false, 0, "0"},
        {1, true, 1, "1"},
    };
    startDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Both keys are rewritten to "1" on every pass so that each case starts from the same
        // values.
        ini().writeString("form20", "right", "1");
        ini().writeString("form20", "down", "1");
        int clicks = 0;
        // The handler is replaced on each pass so that the count holds this case's delete alone.
        Form3->Labels[48]->events.onClick = [&] { ++clicks; };
        shared().WindowAdjustState = c.state;
        Form3->Images[60]->setVisible(c.pictureShown);
        deleteTitle("formlabel");
        EXPECT_EQ(clicks, c.adjustClicks);
        EXPECT_EQ(key("form20", "right"), c.right);
        EXPECT_EQ(key("form20", "down"), c.right);
        EXPECT_EQ(key("formlabel", "caption"), "调节窗体");
    }
}

// The palette's "删除" runs the title delete on the current element, and a current element that
// is no title changes nothing, the undo copy included.
TEST_F(TitleDelete, ThePalettesDeleteRunsItAndOtherElementsAreLeftAlone)
{
    startDesign(designFile("[label5]\r\nvisible=true\r\n[sbutton1]\r\nvisible=true\r\n"));
    showLabels({15});
    shared().CurrentElement = "label5";
    const QString design = working();
    Form7->N1Click();
    EXPECT_TRUE(Form3->Labels[15]->isHidden());
    EXPECT_EQ(key("label5", "visible"), "false");
    // The palette delete keeps the current element as it was.
    EXPECT_EQ(shared().CurrentElement, "label5");
    EXPECT_EQ(folder.readText("\\bak.dat"), design);

    const QString before = working();
    // sbutton1 is no title, so neither the working design nor the undo copy changes.
    deleteTitle("sbutton1");
    EXPECT_EQ(working(), before);
    EXPECT_EQ(folder.readText("\\bak.dat"), design);
    EXPECT_EQ(shared().CurrentElement, "sbutton1");
}

}  // namespace
