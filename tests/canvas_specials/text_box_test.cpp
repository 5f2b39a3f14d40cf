/*
 * Tests the main window's text box (Form3->Memo1) as a design element: its menu commands write
 * keys of the interface file's [memo] section and change the control to match, and a mouse move
 * over the box re-ticks the menu items from the control itself. Design-mode drags move the box and
 * store its place, while play mode neither selects nor drags it. Every test starts through
 * startWithTextBox. A file named bak.dat next to the interface file shows that an undo copy was
 * taken.
 */
#include "specials_fixture.h"

#include "forms/tform16.h"
#include "forms/tform29.h"
#include "forms/tform8.h"

#include "platform/controls/memo_edges.h"

namespace {

class TextBox : public CanvasSpecialsTest {
protected:
    // The keep value goes into [sys] "keep"; "true" starts play mode, in which startCanvas shows
    // neither the designer nor the palette.
    void startWithTextBox(const QString& keep = QStringLiteral("false"))
    {
        startCanvas(QStringLiteral("[sys]\r\nkeep=%1\r\n[memo]\r\nvisible=true\r\n").arg(keep));
        // These bounds come back in the general-settings test as height 25, width 161, top 50 and
        // left 40.
        memo()->setBounds(40, 50, 161, 25);
        memo()->show();
        // Tests that need a different current element overwrite it after the start.
        shared().CurrentElement = QStringLiteral("memo");
    }
    static Memo* memo() { return Form3->Memo1; }
};

TEST_F(TextBox, BorderAndFlatLookAreWrittenAndTickedFromTheControl)
{
    startWithTextBox();
    // N66 toggles: the first click writes bsnone and removes the border, the second writes
    // bssingle and restores it.
    Form3->N66->click();
    EXPECT_EQ(key("memo", "BorderStyle"), QStringLiteral("bsnone"));
    EXPECT_FALSE(memo()->border());
    Form3->N66->click();
    EXPECT_EQ(key("memo", "BorderStyle"), QStringLiteral("bssingle"));
    EXPECT_TRUE(memo()->border());

    Form3->N67->click();
    EXPECT_EQ(key("memo", "Ctl3D"), QStringLiteral("0"));
    EXPECT_FALSE(memoCtl3D(memo()));
    // The undo copy is checked only once, after three commands, so any of them may have taken it.
    EXPECT_TRUE(undoCopyTaken());

    // The next move over the text box ticks the items from the control itself.
    Form3->N66->setChecked(true);
    // Both items are set opposite to what the control now shows (border on, 3D off), so the move
    // has to change each of them.
    Form3->N67->setChecked(false);
    Form3->Memo1MouseMove(0, 3, 3);
    EXPECT_FALSE(Form3->N66->checked());
    EXPECT_TRUE(Form3->N67->checked());
}

TEST_F(TextBox, FontDialogWritesTheChosenFontAndACancelNothing)
{
    startWithTextBox();
    const QString before = folder.readText(QStringLiteral("\\sys.dat"));
    // A null queued font is a cancelled dialog. The file is compared as whole text, so no key may
    // change.
    services->queueFont(std::nullopt);
    Form3->N64Click();
    EXPECT_FALSE(undoCopyTaken());
    EXPECT_EQ(folder.readText(QStringLiteral("\\sys.dat")), before);

    FontDef chosen;
    chosen.name = QStringLiteral("黑体");
    chosen.setSize(14);
    chosen.charset = 134;
    // The colour is written in decimal, so 0x0000FF is stored as "255".
    chosen.color = 0x0000FF;
    chosen.bold = true;
    chosen.strikeOut = true;
    services->queueFont(chosen);
    Form3->N64Click();
    EXPECT_TRUE(undoCopyTaken());
    EXPECT_EQ(memo()->font(), chosen);
    // font.height is -19 for 14 points here and -13 for 10 points in the delete test, both in line
    // with points × 96 / 72 rounded and negated.
    const std::pair<const char*, QString> keys[] = {
        {"font.charset", "134"},
        {"font.color", "255"},
        {"font.height", "-19"},
        {"font.name", "黑体"},
        {"font.size", "14"},
        {"font.style.fsbold", "1"},
        {"font.style.fsitalic", "0"},
        {"font.style.fsunderline", "0"},
        {"font.style.fsstrikeout", "1"},
    };
    for (const auto& [name, value] : keys)
        EXPECT_EQ(key("memo", QLatin1String(name)), value) << name;
}

TEST_F(TextBox, DeleteWritesTheResetSectionAndHidesTheLinkEditorsTextButtons)
{
    startWithTextBox();
    // The text is set before the delete and expected unchanged after it: the delete resets the
    // look but keeps the text.
    memo()->setText(QStringLiteral("共享文本"));
    memo()->setBorder(false);
    memo()->setScrollBars(Memo::Both);
    for (int i = 55; i <= 74; ++i)
        Form8->Buttons[i]->show();

    Form3->N70Click();

    EXPECT_FALSE(memo()->visible());
    EXPECT_TRUE(memo()->border());
    EXPECT_EQ(memo()->scrollBars(), Memo::NoScrollBars);
    // The colour is compared as an int. The file stores the same bits as signed decimal,
    // -2147483643.
    EXPECT_EQ(memo()->color(), int(0x80000005));
    EXPECT_EQ(memo()->font().name, QStringLiteral("宋体"));
    EXPECT_EQ(memo()->font().size(), 10);
    EXPECT_EQ(memo()->text(), QStringLiteral("共享文本"));
    for (int i = 55; i <= 74; ++i)
        EXPECT_FALSE(Form8->Buttons[i]->visible()) << i;
    // endsWith requires the reset [memo] section to be the file's last, in this key order. top and
    // left become 0, while height and width keep 25 and 161.
    const QString expected = QStringLiteral(
        "[memo]\r\nvisible=false\r\ncolor=-2147483643\r\nAlignment=left\r\nBevelkind=None\r\nScrollBars=None\r\n"
        "BorderStyle=bssingle\r\nCtl3D=1\r\ntop=0\r\nleft=0\r\nheight=25\r\nwidth=161\r\nfont.charset=1\r\n"
        "font.color=-2147483616\r\nfont.height=-13\r\nfont.name=宋体\r\nfont.size=10\r\n"
        "font.style.fsbold=0\r\nfont.style.fsitalic=0\r\nfont.style.fsunderline=0\r\nfont.style.fsstrikeout=0\r\n");
    EXPECT_TRUE(folder.readText(QStringLiteral("\\sys.dat")).endsWith(expected))
        << folder.readText(QStringLiteral("\\sys.dat")).toStdString();
}

TEST_F(TextBox, DesignDragAndReleaseFollowTheMovingItem)
{
    startWithTextBox();
    Form3->N61->setChecked(true);
    // The press at (5,5) and the move to (12,9) give an offset of (7,4), which moves the box from
    // (40,50) to (47,54).
    Form3->Memo1MouseDown(MouseButton::Left, shift::Left, 5, 5);
    Form3->Memo1MouseMove(shift::Left, 12, 9);
    Form3->Memo1MouseUp(MouseButton::Left, 0, 12, 9);
    EXPECT_EQ(memo()->pos(), QPoint(47, 54));
    EXPECT_EQ(key("memo", "top"), QStringLiteral("54"));
    EXPECT_EQ(key("memo", "left"), QStringLiteral("47"));
    EXPECT_TRUE(undoCopyTaken());
}

TEST_F(TextBox, PlayedAlbumsTextBoxIsNeitherSelectedNorDragged)
{
    startWithTextBox(QStringLiteral("true"));
    Form3->N61->setChecked(true);
    // Setting another element first shows that the press in play mode does not make the box
    // current.
    shared().CurrentElement = QStringLiteral("spicture1");
    Form3->Memo1MouseDown(MouseButton::Left, shift::Left, 5, 5);
    Form3->Memo1MouseMove(shift::Left, 30, 30);
    EXPECT_EQ(memo()->pos(), QPoint(40, 50));
    EXPECT_EQ(shared().CurrentElement, QStringLiteral("spicture1"));
    // In play mode the box carries PopupMenus[7], which has no items.
    EXPECT_EQ(memo()->popupMenu(), Form3->PopupMenus[7]);
    EXPECT_TRUE(Form3->PopupMenus[7]->items().isEmpty());
}

TEST_F(TextBox, GeneralSettingsAreFilledFromTheControl)
{
    startWithTextBox();
    // These settings show up in the settings window as combo indexes 2, 2 and 3 and as the shape's
    // brush colour.
    memo()->setColor(0x00FF00);
    memo()->setAlignment(Alignment::Right);
    setMemoBevelKind(memo(), BevelKind::Soft);
    memo()->setScrollBars(Memo::Vertical);
    shared().CurrentElement = QStringLiteral("spicture1");

    // The window is filled from the control even though the current element names another one.
    Form3->N63Click();

    EXPECT_EQ(Form16->Edit1->text(), QStringLiteral("25"));
    EXPECT_EQ(Form16->Edit2->text(), QStringLiteral("161"));
    EXPECT_EQ(Form16->Edit3->text(), QStringLiteral("50"));
    EXPECT_EQ(Form16->Edit4->text(), QStringLiteral("40"));
    EXPECT_EQ(Form16->Shape1->brushColor(), 0x00FF00);
    EXPECT_EQ(Form16->ComboBox1->itemIndex(), 2);
    EXPECT_EQ(Form16->ComboBox2->itemIndex(), 2);
    EXPECT_EQ(Form16->ComboBox3->itemIndex(), 3);
    // While the settings window is open, the main window and Form29 are disabled and the designer
    // and palette are hidden. Nothing is written yet, so no undo copy exists.
    EXPECT_TRUE(Form16->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_FALSE(undoCopyTaken());
}

}  // namespace
