/*
 * Tests Form3's N14 command, which fills the Form4 dialog from the current button. The dialog gets
 * the button's dialog name as title, a layout index, its height, width, top and left, its caption
 * and its font color. While the dialog is open, Form3 and Form29 are disabled and Form6 and Form7
 * hidden; closing it gives them back. An element that is no button opens the dialog on the button
 * shown last.
 */
#include "button_fixture.h"

#include "forms/tform4.h"

namespace {

using GeneralSettingsCommand = ButtonTest;

// One button: its section, the title Form4 should show, the layout set on the control and the
// ComboBox1 index expected for it.
struct DialogCase {
    const char* section;
    const char* dialogName;
    SpeedButton::Layout layout;
    int layoutIndex;
};

TEST_F(GeneralSettingsCommand, FillsTheDialogWithWhatTheButtonShowsUnderItsDialogName)
{
    // Index by layout: GlyphBottom 0, GlyphLeft 1, GlyphRight 2, GlyphTop 3.
    const DialogCase cases[] = {
        {"sbutton3", "Sbutton3", SpeedButton::GlyphTop, 3},
        {"button12", "Button12", SpeedButton::GlyphLeft, 1},
        {"pagebutton1", "PageButton1", SpeedButton::GlyphBottom, 0},
        {"pagebutton4", "PageButton4", SpeedButton::GlyphRight, 2},
        {"closeforbutton", "closeforbutton", SpeedButton::GlyphLeft, 1},
    };
    startDesign();
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.section);
        // The raw bounds reach the edits, a negative left included: Edit1 height 26, Edit2 width
        // 77, Edit3 top 34, Edit4 left -12.
        SpeedButton* button = place(c.section, QRect(-12, 34, 77, 26));
        button->setCaption(QStringLiteral("标题 %1").arg(c.section));
        button->setLayout(c.layout);
        FontDef font = button->font();
        font.color = int(0x80000008);
        button->setFont(font);
        select(c.section);
        Form3->N14->click();
        EXPECT_EQ(Form4->caption(), c.dialogName);
        EXPECT_EQ(Form4->ComboBox1->itemIndex(), c.layoutIndex);
        EXPECT_EQ(Form4->Edit1->text(), "26");
        EXPECT_EQ(Form4->Edit2->text(), "77");
        EXPECT_EQ(Form4->Edit3->text(), "34");
        EXPECT_EQ(Form4->Edit4->text(), "-12");
        EXPECT_EQ(Form4->Edit5->text(), button->caption());
        EXPECT_EQ(Form4->Shape1->brushColor(), int(0x80000008));
        Form4->closeForm();
    }
    // Only opening the dialog takes no undo copy.
    EXPECT_FALSE(undoTaken());
}

TEST_F(GeneralSettingsCommand, OpensTheDialogInTheMainWindowsDialogMannerWhateverIsCurrent)
{
    startDesign();
    place("sbutton1", QRect(1, 2, 80, 40));
    select("sbutton1");
    Form3->N14->click();
    Form4->closeForm();
    // Page button 1 is SpeedButton33, and what the dialog shows is that button's.
    EXPECT_EQ(Form3->elementComponent("pagebutton1"), Form3->SpeedButtons[33]);

    // spicture2 is no button, yet the dialog opens on sbutton1, the button of the opening before,
    // with its top 2 in Edit3.
    select("spicture2");
    Form3->N14->click();
    EXPECT_EQ(Form4->caption(), "Sbutton1");
    EXPECT_EQ(Form4->Edit3->text(), "2");
    EXPECT_TRUE(Form4->visible());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());

    // Its close gives the design back.
    Form4->closeForm();
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form7->visible());
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
