/*
 * Tests the delete command, run by clicking Form3's N15 item, on buttons of each family. Main
 * buttons (sbutton) and sub buttons (button) must be deleted from the highest number down. A
 * refused delete beeps, shows one message and leaves both the working file and the undo copy
 * bak.dat as they were. A delete that goes through hides the control and writes visible=false. It
 * resets every key of the section to its default, while the control keeps its caption, place and
 * size. Further cases cover the home page and mail addresses, the window adjust button and its
 * form20 switches, elements of other families, and the palette's delete entry.
 */
#include "button_fixture.h"

#include "canvas/focus_frame.h"
#include "forms/tform7.h"
#include "model/button_section.h"

namespace {

using ButtonDelete = ButtonTest;

// One refused delete: the section to delete, a higher member of its family shown beside it, and
// the exact message expected.
struct OrderCase {
    const char* section;
    const char* higher;  // the next member, shown
    // Compared as the only message recorded; the \r\n inside splits it into two lines on screen.
    const char* message;
};

// Runs the same refusal test once for each OrderCase, on the ButtonTest design setup.
class ButtonDeleteOrder : public ButtonTest, public ::testing::WithParamInterface<OrderCase> {};

// A refusal changes nothing, the undo copy included: the change before can still be undone.
TEST_P(ButtonDeleteOrder, AMemberGoesOnlyAfterTheNextHigherOneAndARefusalChangesNothing)
{
    const OrderCase& c = GetParam();
    // The section is stored visible with a caption of its own, so any write by the refused delete
    // would make working() differ from file.
    const QString file = designFile(QStringLiteral("[%1]\r\nvisible=true\r\ncaption=mine\r\n").arg(c.section));
    startDesign(file);
    SpeedButton* button = place(c.section);
    // Showing the next higher member is what makes this delete out of order.
    place(c.higher);
    // Drops the calls recorded during startup, so the beep count below holds only the delete's.
    services->clear();
    // A prior undo copy; it must survive unchanged, so the change before the refused delete can
    // still be undone.
    folder.writeText("\\bak.dat", "the change before");
    select(c.section);
    Form3->N15->click();
    EXPECT_EQ(services->callsOf("beep").size(), 1);
    EXPECT_EQ(services->messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(working(), file);
    EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
}

// The sbutton messages add a second line naming Sbutton10 and the member asked for, worded
// differently for sbutton1; sub buttons get the first line alone.
INSTANTIATE_TEST_SUITE_P(
    Families, ButtonDeleteOrder,
    ::testing::Values(
        OrderCase{"sbutton3", "sbutton4", "请按顺序从大到小删除按钮！\r\n先删除Sbutton10...才能删除Sbutton3"},
        OrderCase{"sbutton9", "sbutton10", "请按顺序从大到小删除按钮！\r\n先删除Sbutton10...才能删除Sbutton9"},
        OrderCase{"sbutton1", "sbutton2", "请按顺序从大到小删除按钮！\r\n先删除Sbutton10...最后删除Sbutton1"},
        OrderCase{"button19", "button20", "请按顺序从大到小删除按钮！"},
        OrderCase{"button1", "button2", "请按顺序从大到小删除按钮！"}));

// sbutton10 and button20 top their families, and page and function buttons keep no order. So each
// of the four is deleted even with pagebutton2 and next2 shown.
TEST_F(ButtonDelete, TheHighestMembersAndThePageAndFunctionButtonsGoWithoutOrder)
{
    startDesign();
    for (const char* section : {"sbutton10", "button20", "pagebutton1", "next1"}) {
        SCOPED_TRACE(section);
        SpeedButton* button = place(section);
        // Higher page and function members are shown every round, so any order check on those
        // families would refuse here.
        place("pagebutton2");
        place("next2");
        select(section);
        Form3->N15->click();
        EXPECT_FALSE(button->visible());
        EXPECT_EQ(key(section, "visible"), "false");
    }
    // Checked once after the loop: none of the four deletes showed a message.
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(ButtonDelete, TheSectionIsResetAndTheControlStrippedButItKeepsItsCaptionPlaceAndSize)
{
    // Every key starts away from its default, and ltems and the font keys are set too, so each
    // reset value below is the delete's doing.
    startDesign(designFile(
        "[sbutton5]\r\nvisible=true\r\ntop=7\r\nleft=9\r\nheight=50\r\nwidth=90\r\ncaption=Mine\r\n"
        "picture=\\pic\\g.bmp\r\nflat=1\r\ncursor=-21\r\nsound=\\s.wav\r\nltems=3\r\n"
        "font.charset=134\r\nfont.color=255\r\nfont.height=-20\r\nfont.name=黑体\r\nfont.size=15\r\n"
        "font.style.fsbold=1\r\nfont.style.fsitalic=1\r\nfont.style.fsunderline=1\r\nfont.style.fsstrikeout=1\r\n"
        "font.name2=楷体\r\nfont.size2=20\r\nfont.style.fsbold2=1\r\n"));
    writeBitmap("\\pic\\g.bmp");
    // Placed at the stored left 9, top 7, 90x50, so the control's kept geometry can be told apart
    // from the section's reset values.
    SpeedButton* button = place("sbutton5", QRect(9, 7, 90, 50));
    // The control gets a caption, glyph, flat look, cursor, layout and styled font, which the
    // delete must strip except the caption.
    button->setCaption("Mine");
    button->setGlyph(Picture(QImage(4, 4, QImage::Format_RGB32)));
    button->setFlat(true);
    button->setCursorId(-21);
    button->setLayout(SpeedButton::GlyphTop);
    FontDef styled = button->font();
    styled.bold = styled.italic = styled.underline = styled.strikeOut = true;
    styled.name = "黑体";
    styled.color = 255;
    button->setFont(styled);
    select("sbutton5");

    Form3->N15->click();

    // Keys absent before, such as font.charset2 and font.color2, are written too. Height and width
    // go to 40 and 80, and caption to the section name.
    const QStringList expected = {"visible=false",
                                  "top=0",
                                  "left=0",
                                  "height=40",
                                  "width=80",
                                  "caption=sbutton5",
                                  "picture=false",
                                  "flat=0",
                                  "cursor=0",
                                  "sound=",
                                  "ltems=1",
                                  "font.charset=1",
                                  "font.color=-2147483640",
                                  "font.height=-11",
                                  "font.name=宋体",
                                  "font.size=10",
                                  "font.style.fsbold=0",
                                  "font.style.fsitalic=0",
                                  "font.style.fsunderline=0",
                                  "font.style.fsstrikeout=0",
                                  "font.name2=宋体",
                                  "font.size2=10",
                                  "font.style.fsbold2=0",
                                  "font.charset2=1",
                                  "font.color2=-2147483640",
                                  "font.height2=-11",
                                  "font.style.fsitalic2=0",
                                  "font.style.fsunderline2=0",
                                  "font.style.fsstrikeout2=0"};
    // Both lists are sorted, so only the set of key=value lines is compared, not the order they
    // were written in.
    QStringList values = shared().CanvasIni->readSectionValues("sbutton5");
    QStringList sortedExpected = expected;
    values.sort();
    sortedExpected.sort();
    EXPECT_EQ(values, sortedExpected);

    EXPECT_FALSE(button->visible());
    EXPECT_TRUE(button->glyph().isNull());
    EXPECT_FALSE(button->flat());
    EXPECT_EQ(button->cursorId(), 0);
    EXPECT_EQ(button->layout(), SpeedButton::GlyphLeft);
    const FontDef font = button->font();
    EXPECT_EQ(font.name, "宋体");
    EXPECT_EQ(font.size(), 10);
    // int(0x80000008) is the same 32-bit value as the -2147483640 written to font.color above.
    EXPECT_EQ(font.color, int(0x80000008));
    EXPECT_EQ(font.charset, 1);
    EXPECT_FALSE(font.bold || font.italic || font.underline || font.strikeOut);
    // The control keeps caption Mine and its 90x50 bounds, although the section now says
    // caption=sbutton5, top=0 and 40x80.
    EXPECT_EQ(button->caption(), "Mine");
    EXPECT_EQ(button->geometry(), QRect(9, 7, 90, 50));
    // The undo copy is taken before the reset, so it still holds the old caption.
    EXPECT_TRUE(folder.readText("\\bak.dat").contains("caption=Mine"));
}

// What a delete writes for one section: its caption, and its size as height x width.
struct ResetCase {
    const char* section;
    const char* caption;
    const char* size;  // "height x width"
};

TEST_F(ButtonDelete, EachButtonGetsItsOwnResetCaptionAndSize)
{
    // sbutton4 gets a capitalised caption but sbutton10 the bare section name. Page buttons get
    // 25x65, the rest 40x80.
    const ResetCase cases[] = {
        {"sbutton4", "Sbutton4", "40x80"},        {"sbutton10", "sbutton10", "40x80"},
        {"button20", "Button20", "40x80"},        {"pagebutton1", "最前一页", "25x65"},
        {"pagebutton4", "最后一页", "25x65"},     {"closeforbutton", "关闭", "40x80"},
        {"minimizeforbutton", "最小化", "40x80"}, {"aboutforbutton", "关     于", "40x80"},
        {"seebutton", "调节窗体2", "40x80"},      {"wall", "启动图像", "40x80"},
    };
    startDesign();
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.section);
        place(c.section);
        select(c.section);
        Form3->N15->click();
        EXPECT_EQ(key(c.section, "caption"), QString::fromUtf8(c.caption));
        // Joined to the form of size, e.g. height 25 and width 65 give 25x65.
        EXPECT_EQ(key(c.section, "height") + "x" + key(c.section, "width"), c.size);
        // Only the main buttons carry a click font.
        EXPECT_EQ(key(c.section, "font.name2") != "<none>", QString(c.section).startsWith("sbutton"));
    }
}

TEST_F(ButtonDelete, TheHomePageAndMailButtonsGetTheDefaultAddressBack)
{
    // Both sections start with addresses of their own, so the default values found afterwards come
    // from the deletes.
    startDesign(designFile("[htm]\r\nline=www.example.org\r\n[mail]\r\nline=me@example.org\r\n"));
    for (const char* section : {"htm", "mail"}) {
        place(section);
        select(section);
        Form3->N15->click();
    }
    EXPECT_EQ(key("htm", "line"), defaultHomePage());
    EXPECT_EQ(key("mail", "line"), defaultMailAddress());
    EXPECT_EQ(key("shell", "line"), "<none>");
}

TEST_F(ButtonDelete, TheWindowAdjustButtonTakesTheAdjustSwitchesOnlyWhenNoOtherFormIsLeft)
{
    // form20's right and down switches both start at 1.
    const QString file = designFile("[form20]\r\nright=1\r\ndown=1\r\n");
    startDesign(file);
    place("formbutton");
    // While Images[60] is shown, the delete leaves form20's switches as they are.
    Form3->Images[60]->show();
    select("formbutton");
    Form3->N15->click();
    EXPECT_EQ(key("form20", "right"), "1");

    // Once it is hidden, a second delete of the same current button sets both switches to 0.
    Form3->Images[60]->hide();
    Form3->N15->click();
    EXPECT_EQ(key("form20", "right"), "0");
    EXPECT_EQ(key("form20", "down"), "0");
}

// Deleted while the window is enlarged, the adjust button first takes the window back to its
// designed size with its click sound, as its picture and title forms do.
TEST_F(ButtonDelete, TheWindowAdjustButtonFirstGivesTheWindowItsDesignedSize)
{
    // A sound file on disk, so the adjust button's click sound can be opened and played.
    folder.writeText("\\sound\\adjust.wav", "RIFF");
    startDesign(
        designFile("[form20]\r\nright=1\r\nextent=40\r\nmove=0\r\n"
                   "[formbutton]\r\nvisible=true\r\nsound=\\sound\\adjust.wav\r\n"));
    place("formbutton");
    // With Labels[48] shown, form20's right stays 1 after the delete, as the last check of this
    // block expects.
    Form3->Labels[48]->show();
    const QRect designed = Form3->geometry();
    // Clicking SpeedButtons[46] widens the window by form20's extent of 40 and sets
    // WindowAdjustState to 1.
    Form3->SpeedButtons[46]->click();
    ASSERT_EQ(shared().WindowAdjustState, 1);
    ASSERT_EQ(Form3->width(), designed.width() + 40);
    // Only calls made by the delete are counted from here.
    services->clear();

    select("formbutton");
    Form3->N15->click();
    // The delete first runs the adjust click: state 2, designed geometry back and one play of
    // adjust.wav.
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_EQ(Form3->geometry(), designed);
    const auto played = services->callsOf("media.play");
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(QString(played.first().args.value(0)).endsWith("adjust.wav"));
    EXPECT_EQ(key("formbutton", "visible"), "false");
    EXPECT_EQ(key("form20", "right"), "1") << "the title form is still shown";

    // At the designed size the delete runs no click.
    services->clear();
    // At state 2 the delete runs no click, so the state stays 2 and nothing is played.
    Form3->N15->click();
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_TRUE(services->callsOf("media.play").isEmpty());
}

// Another family's element changes nothing, the undo copy of the change before included.
TEST_F(ButtonDelete, AnElementOfAnotherFamilyChangesNothingButClearsTheFocusFrame)
{
    // The capitalised Sbutton1 section counts as another family here, just as spicture1 and an
    // empty current element do.
    const QString file = designFile("[spicture1]\r\nvisible=true\r\n[Sbutton1]\r\nvisible=true\r\n");
    startDesign(file);
    Form3->Images[8]->setBounds(5, 5, 50, 50);
    Form3->Images[8]->show();
    // Clicking the picture shows the focus frame, which each of the deletes below must hide.
    click(Form3->Images[8], {3, 3});
    auto* frame = Form3->findChild<FocusFrame*>();
    ASSERT_TRUE(frame && frame->isVisibleTo(Form3));
    const QString before = working();
    folder.writeText("\\bak.dat", "the change before");
    // The undo item's state before, whatever it is, must be the same afterwards.
    const bool undoable = Form6->N17->isEnabled();
    for (const char* current : {"spicture1", "Sbutton1", ""}) {
        select(current);
        Form3->N15->click();
        EXPECT_EQ(working(), before);
    }
    EXPECT_TRUE(Form3->Images[8]->visible());
    EXPECT_EQ(Form6->N17->isEnabled(), undoable);
    EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
    EXPECT_FALSE(frame->isVisibleTo(Form3));
}

TEST_F(ButtonDelete, ThePalettesDeleteRunsIt)
{
    startDesign(designFile("[button1]\r\nvisible=true\r\n"));
    SpeedButton* button = place("button1");
    // Hovering the sub-button item makes button1 current, and N1Click on Form7 then deletes it as
    // N15 would.
    Form7->ItemMouseMove(ElementFamily::SubButton);
    ASSERT_EQ(shared().CurrentElement, "button1");
    Form7->N1Click();
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(key("button1", "visible"), "false");
}

}  // namespace
