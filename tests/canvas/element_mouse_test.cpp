/*
 * Drives the canvas's elements with the fixture's mouse events and checks selection, dragging,
 * what is written to the canvas INI and when "\bak.dat", the undo copy, appears. The switches N4,
 * N29 and N7 decide whether a family of elements follows the pointer. A release stores the new
 * place and shows the focus frame when Form6's N16 is ticked. Hovering over an element sets
 * CurrentElement and ticks the popup menu items from that element's state and its INI keys. In
 * play mode elements do not move; only a page title whose keys allow it drags the album's windows.
 */
#include "canvas_fixture.h"

#include "canvas/focus_frame.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform4.h"

namespace {

using ElementSelection = CanvasTest;

// Main button 2 at (40, 50), sub title 4 and sub image 6 placed by the file, shown as the loader
// shows them.
QString threeElements()
{
    // The sections match the controls showElements shows: sbutton2 is SpeedButtons[2], label4 is
    // Labels[14] and picture6 is Images[23].
    return CanvasTest::designFile(
        "[sbutton2]\r\nvisible=true\r\ntop=50\r\nleft=40\r\n"
        "[label4]\r\nvisible=true\r\ntop=200\r\nleft=10\r\n"
        "[picture6]\r\nvisible=true\r\ntop=300\r\nleft=300\r\n");
}

void showElements()
{
    // Sizes are those the loader gives each kind: 80 x 40 buttons, 54 x 16 titles, 58 x 58 images.
    Form3->SpeedButtons[2]->setBounds(40, 50, 80, 40);
    Form3->SpeedButtons[2]->show();
    Form3->Labels[14]->setBounds(10, 200, 54, 16);
    Form3->Labels[14]->show();
    Form3->Images[23]->setBounds(300, 300, 58, 58);
    Form3->Images[23]->show();
}

TEST_F(ElementSelection, WithTheMovingSwitchOnTheElementFollowsThePointerAndTheReleaseStoresItAfterTheUndoCopy)
{
    startDesign(threeElements());
    showElements();
    // N4 lets buttons follow the pointer.
    Form3->N4->setChecked(true);
    SpeedButton* button = Form3->SpeedButtons[2];
    press(button, {10, 10});
    moveBy(button, {30, -20});
    moveBy(button, {5, 5});
    // Press at (10, 10), then moves of (30, -20) and (5, 5): left 40 + 35 = 75, top 50 - 15 = 35.
    EXPECT_EQ(button->pos(), QPoint(75, 35));
    // Nothing is written while dragging.
    EXPECT_EQ(key("sbutton2", "left"), "40");
    release(button);
    EXPECT_EQ(key("sbutton2", "left"), "75");
    EXPECT_EQ(key("sbutton2", "top"), "35");
    ASSERT_TRUE(folder.exists("\\bak.dat"));
    // The undo copy still holds left=40, so it is taken before the release writes the new place.
    EXPECT_TRUE(folder.readText("\\bak.dat").contains("left=40"));
}

TEST_F(ElementSelection, WithTheSwitchOffAMoveOnlySelectsAndTheReleaseRewritesThePlaceWithoutUndoCopy)
{
    startDesign(threeElements());
    showElements();
    Label* title = Form3->Labels[14];
    // With no switch on, the move leaves the title at (10, 200) but makes label4 the current
    // element; the release writes the unchanged 10 and takes no undo copy.
    press(title, {3, 3});
    moveBy(title, {40, 40});
    EXPECT_EQ(title->pos(), QPoint(10, 200));
    EXPECT_EQ(shared().CurrentElement, "label4");
    release(title);
    EXPECT_EQ(key("label4", "left"), "10");
    EXPECT_FALSE(folder.exists("\\bak.dat"));

    // The pointer goes on to the window's background: the element stays the current one.
    moveTo(Form3->Images[2], {500, 10});
    EXPECT_EQ(shared().CurrentElement, "label4");
}

TEST_F(ElementSelection, EachFamilyDragsUnderItsOwnSwitch)
{
    startDesign(threeElements());
    showElements();
    Form3->N4->setChecked(true);  // buttons only
    Label* title = Form3->Labels[14];
    Image* image = Form3->Images[23];
    // With only N4 on, neither the title nor the image follows the drag.
    for (QWidget* element : {static_cast<QWidget*>(title), static_cast<QWidget*>(image)}) {
        const QPoint before = element->pos();
        press(element, {1, 1});
        moveBy(element, {15, 15});
        release(element);
        EXPECT_EQ(element->pos(), before);
    }
    Form3->N29->setChecked(true);
    Form3->N7->setChecked(true);
    for (QWidget* element : {static_cast<QWidget*>(title), static_cast<QWidget*>(image)}) {
        const QPoint before = element->pos();
        press(element, {1, 1});
        moveBy(element, {15, -15});
        release(element);
        // After N29 and N7, both move by (15, -15): picture6 left 300 + 15 = 315, label4 top 200 -
        // 15 = 185.
        EXPECT_EQ(element->pos(), before + QPoint(15, -15));
    }
    EXPECT_EQ(key("picture6", "left"), "315");
    EXPECT_EQ(key("label4", "top"), "185");
}

TEST_F(ElementSelection, WithThePaletteHiddenADragMovesButWritesNothing)
{
    startDesign(threeElements());
    showElements();
    // With the palette hidden the button still moves (40 - 60 = -20), but nothing reaches the INI
    // and no undo copy is made.
    Form7->hideForm();
    Form3->N4->setChecked(true);
    SpeedButton* button = Form3->SpeedButtons[2];
    press(button, {10, 10});
    moveBy(button, {-60, 0});
    release(button);
    EXPECT_EQ(button->pos(), QPoint(-20, 50));
    EXPECT_EQ(key("sbutton2", "left"), "40");
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

TEST_F(ElementSelection, AnElementDraggedPastTheEdgeIsStoredThere)
{
    startDesign(threeElements());
    showElements();
    Form3->N4->setChecked(true);
    SpeedButton* button = Form3->SpeedButtons[2];
    press(button, {5, 5});
    // Press at (5, 5), move (-100, -90): left 40 - 100 = -60, top 50 - 90 = -40, stored negative
    // as they are.
    moveBy(button, {-100, -90});
    release(button);
    EXPECT_EQ(key("sbutton2", "left"), "-60");
    EXPECT_EQ(key("sbutton2", "top"), "-40");
}

TEST_F(ElementSelection, ARightClickNeverDragsButIsOtherwiseAClick)
{
    startDesign(threeElements());
    showElements();
    Form3->N29->setChecked(true);
    Label* title = Form3->Labels[14];
    // The right press records the press point (4, 6) and puts label4's number 4 into Edit2. It
    // moves nothing, yet its release still takes the undo copy and rewrites top 200.
    press(title, {4, 6}, Qt::RightButton);
    EXPECT_EQ(shared().DragOrigin, QPoint(4, 6));
    EXPECT_EQ(Form3->Edit2->text(), "4");
    moveBy(title, {20, 20});
    EXPECT_EQ(title->pos(), QPoint(10, 200));
    release(title, Qt::RightButton);
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    EXPECT_EQ(key("label4", "top"), "200");
}

TEST_F(ElementSelection, APressOnASubElementNamesItsNumberAndOnAMainElementLeavesIt)
{
    startDesign(threeElements());
    showElements();
    // A sub image puts its number, 6, into Edit2; a press on a main button leaves it until the
    // click ends.
    press(Form3->Images[23], {0, 0});
    release(Form3->Images[23]);
    EXPECT_EQ(Form3->Edit2->text(), "6");
    press(Form3->SpeedButtons[2], {0, 0});
    EXPECT_EQ(Form3->Edit2->text(), "6");
    // The main button's click then starts its page set from no item.
    release(Form3->SpeedButtons[2]);
    EXPECT_EQ(Form3->Edit2->text(), "0");
}

TEST_F(ElementSelection, TheReleaseOutlinesTheElementWithTheFocusFrame)
{
    startDesign(threeElements());
    showElements();
    // The frame needs Form6's N16 ticked. Its colour comes from Form6->Memo1: 0x0000FF reads as
    // QColor(255, 0, 0), so the low byte is red.
    ASSERT_TRUE(Form6->N16->checked());
    Form6->Memo1->setColor(0x0000FF);
    click(Form3->Images[23], {2, 2});
    auto* frame = Form3->findChild<FocusFrame*>();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(!frame->isHidden());
    EXPECT_EQ(frame->bounds(), QRect(300, 300, 58, 58));
    EXPECT_EQ(frame->color(), QColor(255, 0, 0));
    // The next press takes it away.
    press(Form3->SpeedButtons[2], {1, 1});
    EXPECT_FALSE(!frame->isHidden());
    release(Form3->SpeedButtons[2]);
    EXPECT_EQ(frame->bounds(), QRect(40, 50, 80, 40));

    Form6->N16->setChecked(false);
    click(Form3->Images[23], {2, 2});
    EXPECT_FALSE(!frame->isHidden());
}

// The frame stays round the element it outlines when the general settings move or resize it:
// a right click selects the element and outlines it, and the dialog's OK puts it elsewhere.
TEST_F(ElementSelection, TheFocusFrameFollowsAnElementTheGeneralSettingsMove)
{
    startDesign(threeElements());
    showElements();
    Form7->FormActivate();
    const struct {
        QWidget* element;
        const char* section;
        MenuItem* command;
        QRect bounds;
    } cases[] = {
        {Form3->SpeedButtons[2], "sbutton2", Form3->N14, QRect(100, 120, 90, 30)},
        {Form3->Labels[14], "label4", Form3->N32, QRect(15, 220, 70, 20)},
        {Form3->Images[23], "picture6", Form3->N10, QRect(250, 260, 40, 44)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // The pointer first hovers the element, then a right click selects and outlines it. N14,
        // N32 and N10 open the Form4 dialog, whose Edit1 to Edit4 take height, width, top and
        // left; BitBtn1 is its OK.
        moveTo(c.element, {2, 2});
        click(c.element, {2, 2}, Qt::RightButton);
        auto* frame = Form3->findChild<FocusFrame*>();
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->bounds(), c.element->geometry());
        ASSERT_EQ(shared().CurrentElement, c.section);
        c.command->click();
        Form4->Edit1->setText(QString::number(c.bounds.height()));
        Form4->Edit2->setText(QString::number(c.bounds.width()));
        Form4->Edit3->setText(QString::number(c.bounds.top()));
        Form4->Edit4->setText(QString::number(c.bounds.left()));
        Form4->BitBtn1->click();
        ASSERT_EQ(c.element->geometry(), c.bounds);
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->bounds(), c.bounds);
    }
    // Hidden, the element takes its frame with it.
    Form3->Images[23]->hide();
    // Hiding the outlined image hides the frame with it.
    EXPECT_TRUE(Form3->findChild<FocusFrame*>()->isHidden());
}

struct ButtonTicks {
    // Lines "name=value" written into [sbutton5] before the hover.
    const char* keys;
    int cursor;
    bool flat;
    bool picture;  // "加入图片"
    bool sound;    // "点击音效"
    int hand;      // "手形鼠标": 1 ticked, 0 unticked, -1 as the element before left it
};

TEST_F(ElementSelection, TheButtonMenuShowsTheStateOfTheElementUnderTheMouse)
{
    const ButtonTicks cases[] = {
        {"", 0, false, false, false, 0},
        {"picture=false\r\nsound=\r\n", -21, true, false, false, 1},
        {"picture=\\pic\\g.bmp\r\nsound=\\s.wav\r\n", -22, false, true, true, -1},
        // Only the exact text "false" means no glyph.
        {"picture=False\r\n", 0, false, true, false, 0},
    };
    startDesign();
    SpeedButton* button = Form3->SpeedButtons[5];
    button->show();
    for (const ButtonTicks& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case starts from an empty section and splits each line at its first '='.
        shared().CanvasIni->eraseSection("sbutton5");
        for (const QString& line : QString::fromUtf8(c.keys).split("\r\n", Qt::SkipEmptyParts))
            shared().CanvasIni->writeString("sbutton5", line.section('=', 0, 0), line.section('=', 1));
        button->setFlat(c.flat);
        button->setCursorId(c.cursor);
        // N21 is flipped before each hover. A case leaving it flipped shows the hover did not
        // touch it: cursor 0 unticks, -21 ticks, -22 leaves it.
        const bool handBefore = !Form3->N21->checked();
        Form3->N21->setChecked(handBefore);
        moveTo(button, {3, 3});
        // N17 follows the flat style, N18 a "picture" key present and not exactly "false", and N22
        // a non-empty "sound".
        EXPECT_EQ(Form3->N17->checked(), c.flat);
        EXPECT_EQ(Form3->N18->checked(), c.picture);
        EXPECT_EQ(Form3->N22->checked(), c.sound);
        EXPECT_EQ(Form3->N21->checked(), c.hand < 0 ? handBefore : c.hand == 1);
    }
}

TEST_F(ElementSelection, TheTitleAndPictureMenusShowTheStateOfTheElementUnderTheMouse)
{
    startDesign(
        designFile("[slabel2]\r\nsound=\\a.wav\r\n"
                   "[spicture1]\r\npicture=\\DATA\\PIC\\S1.jpg\r\npicture2=\\DATA\\pic\\s1.jpg\r\nsound2=\\b.wav\r\n"
                   "[picture3]\r\npicture=\\DATA\\pic\\3.jpg\r\n"
                   "[allpic]\r\npicture=\\DATA\\pic\\allpic.jpg\r\n"));
    Label* title = Form3->Labels[2];
    title->show();
    // A transparent, fixed-size title with cursor -21 and a sound key ticks N36, N37 and N38 and
    // leaves N41 unticked.
    title->setTransparent(true);
    title->setAutoSize(false);
    title->setCursorId(-21);
    moveTo(title, {1, 1});
    EXPECT_TRUE(Form3->N36->checked());
    EXPECT_TRUE(Form3->N37->checked());
    EXPECT_TRUE(Form3->N38->checked());
    EXPECT_FALSE(Form3->N41->checked());

    // The picture is compared with the default exactly: another letter case counts as a picture
    // of the user's.
    Image* main = Form3->Images[8];
    main->show();
    // Images[8] is stretched and its section has a picture key that differs from the default only
    // in letter case.
    main->setStretch(true);
    moveTo(main, {1, 1});
    EXPECT_TRUE(Form3->N9->checked());
    EXPECT_FALSE(Form3->N56->checked());
    EXPECT_FALSE(Form3->N27->checked());
    EXPECT_TRUE(Form3->N26->checked());
    EXPECT_TRUE(Form3->N84->checked());
    EXPECT_FALSE(Form3->N12->checked());

    // A sub image leaves the hover-picture item as it was.
    Form3->N56->setChecked(true);
    Image* sub = Form3->Images[20];
    sub->show();
    moveTo(sub, {1, 1});
    EXPECT_FALSE(Form3->N9->checked());
    EXPECT_TRUE(Form3->N56->checked());

    // A missing picture key counts as a picture of the user's.
    Form3->Images[24]->show();
    // Images[24]'s section has no picture key in this file, which ticks N9 as the comment above
    // says.
    moveTo(Form3->Images[24], {1, 1});
    EXPECT_TRUE(Form3->N9->checked());
}

// The motion shows "连接设置" for buttons and hides it for page buttons; each real change of it
// runs the menu's change handler at once, which still sees the element under the pointer before.
TEST_F(ElementSelection, TheLinkItemChangeIsJudgedByThePreviousElement)
{
    startDesign();
    for (int n : {1, 31, 37})
        Form3->SpeedButtons[n]->show();
    // Hovering main button 1 makes it current and leaves N1 hidden. Button 37 then shows N1, and
    // button 31, pagebutton2, hides it again.
    moveTo(Form3->SpeedButtons[1], {1, 1});
    EXPECT_FALSE(Form3->N1->itemVisible());
    EXPECT_EQ(shared().CurrentElement, "sbutton1");
    moveTo(Form3->SpeedButtons[37], {1, 1});
    EXPECT_TRUE(Form3->N1->itemVisible());
    moveTo(Form3->SpeedButtons[31], {1, 1});
    EXPECT_FALSE(Form3->N1->itemVisible());
    EXPECT_EQ(shared().CurrentElement, "pagebutton2");
}

TEST_F(ElementSelection, InPlayModeButtonsOnlyRememberThePress)
{
    startPlay(playFile("[shell]\r\nvisible=true\r\ntop=10\r\nleft=10\r\n"));
    SpeedButton* shell = Form3->SpeedButtons[37];
    shell->setBounds(10, 10, 80, 40);
    shell->show();
    // Even with N4 on, play mode moves nothing, keeps CurrentElement and writes nothing.
    Form3->N4->setChecked(true);
    shared().CurrentElement = "before";
    press(shell, {7, 8});
    // The press point (7, 8) is still kept as the drag origin.
    EXPECT_EQ(shared().DragOrigin, QPoint(7, 8));
    moveBy(shell, {20, 20});
    release(shell);
    EXPECT_EQ(shell->pos(), QPoint(10, 10));
    EXPECT_EQ(shared().CurrentElement, "before");
    EXPECT_EQ(key("shell", "left"), "10");
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

TEST_F(ElementSelection, ThePageTitleDragsThePlayedAlbumsWindowsByTheirKeys)
{
    // "cango=1" in [form3] and "wecango=1" in [form15] let the page title drag those two windows.
    startPlay(playFile("[form3]\r\ncango=1\r\n[form15]\r\nwecango=1\r\n"));
    Label* page = Form3->Labels[45];
    page->setBounds(20, 20, 73, 17);
    page->show();
    Form3->moveTo(100, 100);
    Form14->moveTo(400, 400);
    Form15->moveTo(500, 500);
    press(page, {5, 5});
    moveBy(page, {10, 7});
    moveBy(page, {10, 7});
    // Two moves of (10, 7): Form3 from (100, 100) to (120, 114), Form15 from (500, 500) to (520,
    // 514); Form14, with no key, stays at (400, 400).
    EXPECT_EQ(QPoint(Form3->left(), Form3->top()), QPoint(120, 114));
    EXPECT_EQ(QPoint(Form15->left(), Form15->top()), QPoint(520, 514));
    EXPECT_EQ(QPoint(Form14->left(), Form14->top()), QPoint(400, 400));
    release(page);
}

TEST_F(ElementSelection, InDesignModeThePageTitleMovesNoWindow)
{
    // In design mode the same drag moves neither the window nor the unswitched title.
    startDesign(designFile("[form3]\r\ncango=1\r\n"));
    Label* page = Form3->Labels[45];
    page->setBounds(20, 20, 73, 17);
    page->show();
    Form3->moveTo(100, 100);
    press(page, {5, 5});
    moveBy(page, {10, 7});
    release(page);
    EXPECT_EQ(QPoint(Form3->left(), Form3->top()), QPoint(100, 100));
    EXPECT_EQ(page->pos(), QPoint(20, 20));
}

}  // namespace
