/*
 * Tests the look commands on the current button: N17 flips flat, N21 flips the cursor between -21
 * and 0, and N16 picks the normal font. Each command writes only its own keys to the section and
 * shows the change on the control. Each takes an undo copy before writing, even when the current
 * element is no button. A cancelled font dialog takes none.
 */
#include "button_fixture.h"

namespace {

using LookCommands = ButtonTest;

// Every family of buttons, with the component the section names; the page buttons' components
// are not in the order of their sections.
const struct {
    // The section name as written in the canvas file.
    const char* section;
    // Index into Form3->SpeedButtons; pagebutton1 is 33 but pagebutton2 is 31.
    int component;
} kButtons[] = {{"sbutton1", 1},     {"button20", 30},       {"pagebutton1", 33},
                {"pagebutton2", 31}, {"closeforbutton", 36}, {"seebutton", 48}};

TEST_F(LookCommands, FlatAndHandCursorFollowTheFlippedTickOnEveryKindOfButton)
{
    startDesign();
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.section);
        SpeedButton* button = place(b.section);
        ASSERT_EQ(button, Form3->SpeedButtons[b.component]);
        select(b.section);
        // The tick is cleared first because each click flips it, and the new tick decides the
        // value written: first 1, then 0.
        Form3->N17->setChecked(false);
        Form3->N17->click();
        EXPECT_TRUE(button->flat());
        EXPECT_EQ(key(b.section, "flat"), "1");
        Form3->N17->click();
        EXPECT_FALSE(button->flat());
        EXPECT_EQ(key(b.section, "flat"), "0");

        Form3->N21->setChecked(false);
        Form3->N21->click();
        EXPECT_EQ(button->cursorId(), -21);
        EXPECT_EQ(key(b.section, "cursor"), "-21");
        Form3->N21->click();
        EXPECT_EQ(button->cursorId(), 0);
        EXPECT_EQ(key(b.section, "cursor"), "0");
        // Nothing else of the section is written.
        EXPECT_EQ(shared().CanvasIni->readSection(b.section), QStringList({"flat", "cursor"}));
    }
}

TEST_F(LookCommands, TheUndoCopyHoldsTheStateBeforeTheCommand)
{
    startDesign(designFile("[sbutton1]\r\nflat=1\r\n"));
    place("sbutton1")->setFlat(true);
    select("sbutton1");
    // Ticked to match flat=1, so the click turns flat off.
    Form3->N17->setChecked(true);
    Form3->N17->click();
    EXPECT_EQ(key("sbutton1", "flat"), "0");
    // bak.dat still says flat=1, so the copy was taken before the write.
    EXPECT_TRUE(folder.readText("\\bak.dat").contains("flat=1"));
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
}

TEST_F(LookCommands, AnElementThatIsNoButtonGetsOnlyTheUndoCopy)
{
    startDesign();
    const QString before = working();
    // None of these is a button section, so the working file stays as it was, yet an undo copy is
    // still written, and N16 opens no dialog.
    for (const char* current : {"", "Sbutton1", "spicture1", "label3"}) {
        select(current);
        for (MenuItem* item : {Form3->N17, Form3->N21, Form3->N16})
            item->click();
    }
    EXPECT_EQ(working(), before);
    EXPECT_TRUE(undoTaken());
    EXPECT_TRUE(services->callsOf("pickFont").isEmpty());
}

TEST_F(LookCommands, TheFontCommandStoresAllNineKeysOfTheChosenFont)
{
    startDesign();
    SpeedButton* button = place("pagebutton3");
    select("pagebutton3");
    FontDef chosen = button->font();
    chosen.name = "黑体";
    chosen.setSize(12);
    chosen.bold = chosen.italic = true;
    services->queueFont(chosen);
    Form3->N16->click();
    EXPECT_EQ(button->font(), chosen);
    const auto asked = services->callsOf("pickFont");
    ASSERT_EQ(asked.size(), 1);
    // The dialog starts from the button's current face, the default 宋体.
    EXPECT_EQ(asked.first().args.value(0), "宋体");
    // Nine normal keys with no 2 suffix. The color is the button's own, left unchanged at
    // -2147483640.
    EXPECT_EQ(shared().CanvasIni->readSectionValues("pagebutton3"),
              QStringList({"font.charset=1", "font.color=-2147483640", "font.height=-16", "font.name=黑体",
                           "font.size=12", "font.style.fsbold=1", "font.style.fsitalic=1", "font.style.fsunderline=0",
                           "font.style.fsstrikeout=0"}));

    // A cancel leaves font and keys, and takes no undo copy.
    folder.writeText("\\bak.dat", "");
    services->queueFont(std::nullopt);
    Form3->N16->click();
    EXPECT_EQ(button->font(), chosen);
    EXPECT_EQ(key("pagebutton3", "font.name"), "黑体");
    // bak.dat was emptied before, and staying empty shows the cancel took no copy.
    EXPECT_TRUE(folder.readText("\\bak.dat").isEmpty());
}

// The main button clicked last shows its click font; the font command still starts from, and
// stores, the button's normal font.
TEST_F(LookCommands, TheFontDialogStartsFromTheNormalFontOfTheMainButtonClickedLast)
{
    startDesign(
        designFile("[sbutton2]\r\nfont.charset=1\r\nfont.color=0\r\nfont.height=-12\r\nfont.name=宋体\r\n"
                   "font.size=9\r\nfont.name2=黑体\r\nfont.size2=14\r\nfont.style.fsbold2=1\r\n"));
    SpeedButton* button = place("sbutton2");
    // With sbutton2 as SelectedMain, Button3Click shows its click face 黑体.
    shared().SelectedMain = "sbutton2";
    Form3->Button3Click();
    ASSERT_EQ(button->font().name, "黑体");
    select("sbutton2");
    services->queueFont(std::nullopt);
    Form3->N16->click();
    const auto asked = services->callsOf("pickFont");
    ASSERT_EQ(asked.size(), 1);
    // The dialog gets the normal 宋体 from the file, not the 黑体 on screen, and the cancel leaves
    // font.name as it is.
    EXPECT_EQ(asked.first().args.value(0), "宋体");
    EXPECT_EQ(key("sbutton2", "font.name"), "宋体");
}

}  // namespace
