/*
 * Tests the click font of main buttons: the font keys ending in 2 in a section. MainButtonClick
 * puts these keys on the clicked button over its normal styles, and every other main button goes
 * back to its normal font keys. N43Click asks the font dialog for the current main button and
 * stores the choice under those nine click keys only. Where the current element is no main button,
 * or the dialog is cancelled, nothing is written and no undo copy is taken.
 */
#include "button_fixture.h"

namespace {

using ClickFont = ButtonTest;

// Main button n is Form3's SpeedButtons[n] in these tests.
FontDef fontOf(int n)
{
    return Form3->SpeedButtons[n]->font();
}

TEST_F(ClickFont, TheButtonClickedLastShowsItsClickFontOverItsNormalStylesAndTheOthersTheirNormalFont)
{
    startDesign(designFile(
        "[sbutton3]\r\nfont.charset=134\r\nfont.color=255\r\nfont.name=黑体\r\nfont.size=12\r\nfont.style.fsbold=1\r\n"
        "font.charset2=1\r\nfont.color2=65280\r\nfont.name2=楷体\r\nfont.size2=16\r\nfont.style.fsitalic2=1\r\n"
        "[sbutton5]\r\nfont.name=宋体\r\nfont.size=9\r\nfont.name2=隶书\r\nfont.size2=20\r\nfont.style.fsunderline2=1\r\n"));
    // Button 3 shows its click face, size, color and charset, adds italic from fsitalic2 and keeps
    // bold from fsbold.
    Form3->MainButtonClick(3);
    FontDef three = fontOf(3);
    EXPECT_EQ(three.name, "楷体");
    EXPECT_EQ(three.size(), 16);
    EXPECT_EQ(three.color, 65280);
    EXPECT_EQ(three.charset, 1);
    EXPECT_TRUE(three.bold);
    EXPECT_TRUE(three.italic);

    // Clicking 5 gives 3 its normal keys back, so italic goes and bold stays.
    Form3->MainButtonClick(5);
    three = fontOf(3);
    EXPECT_EQ(three.name, "黑体");
    EXPECT_EQ(three.size(), 12);
    EXPECT_EQ(three.color, 255);
    EXPECT_EQ(three.charset, 134);
    EXPECT_TRUE(three.bold);
    EXPECT_FALSE(three.italic);
    const FontDef five = fontOf(5);
    EXPECT_EQ(five.name, "隶书");
    EXPECT_EQ(five.size(), 20);
    EXPECT_TRUE(five.underline);
}

TEST_F(ClickFont, AButtonWithoutFontKeysGetsTheReadDefaultsAndKeepsItsFace)
{
    startDesign();
    SpeedButton* button = Form3->SpeedButtons[8];
    FontDef styled = button->font();
    styled.name = "黑体";
    styled.bold = styled.strikeOut = true;
    styled.color = 255;
    // A face and styles set only on the control, not in the file.
    button->setFont(styled);
    // Clicking another button makes 8 re-read its normal keys. Absent keys read as 0 or false, but
    // the face set on the control stays.
    Form3->MainButtonClick(1);
    const FontDef font = fontOf(8);
    EXPECT_EQ(font.name, "黑体");
    EXPECT_EQ(font.charset, 0);
    EXPECT_EQ(font.color, 0);
    EXPECT_EQ(font.height, 0);
    EXPECT_FALSE(font.bold || font.italic || font.underline || font.strikeOut);
}

TEST_F(ClickFont, TheCommandStoresTheChosenFontUnderTheClickKeysAndShowsItAtOnce)
{
    startDesign();
    place("sbutton2");
    select("sbutton2");
    FontDef chosen;
    chosen.name = "楷体";
    chosen.setSize(14);
    chosen.color = 0x0000FF;
    chosen.charset = 134;
    chosen.bold = chosen.underline = true;
    services->queueFont(chosen);
    Form3->N43Click();
    EXPECT_EQ(fontOf(2), chosen);
    // font.color2=255 is the chosen 0x0000FF, and the nine keys come in this order.
    const QStringList expected = {"font.charset2=134",
                                  "font.color2=255",
                                  "font.height2=-19",
                                  "font.name2=楷体",
                                  "font.size2=14",
                                  "font.style.fsbold2=1",
                                  "font.style.fsitalic2=0",
                                  "font.style.fsunderline2=1",
                                  "font.style.fsstrikeout2=0"};
    EXPECT_EQ(shared().CanvasIni->readSectionValues("sbutton2"), expected);
    EXPECT_TRUE(undoTaken());
}

TEST_F(ClickFont, ACancelOrAnElementThatIsNoMainButtonWritesNothingAndTakesNoUndoCopy)
{
    startDesign();
    const QString before = working();
    place("sbutton2");
    select("sbutton2");
    // A queued nullopt is a cancelled font dialog.
    services->queueFont(std::nullopt);
    Form3->N43Click();
    EXPECT_EQ(services->callsOf("pickFont").size(), 1);
    // None of these is a main button (the capitalised Sbutton2 included), so the dialog is not
    // even asked again.
    for (const char* current : {"button2", "Sbutton2", "pagebutton1"}) {
        select(current);
        Form3->N43Click();
    }
    EXPECT_EQ(services->callsOf("pickFont").size(), 1);
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(undoTaken());
    EXPECT_FALSE(Form6->N17->isEnabled());
}

}  // namespace
