/*
 * Tests the title-bar picture (Form3->Images[38], section [picforcaption]). In play mode a drag on
 * the bar moves the main window, plus whichever other windows their own keys allow. In design mode
 * the drag moves the bar, and the release stores both places. Mouse moves re-tick the bar's menu
 * items from its state, and the style, picture, delete and general-settings commands write the
 * section and change the bar. Commands are chosen through choose, so an item ticks or unticks
 * itself before its command runs, which decides what each command writes.
 */
#include "specials_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform4.h"

namespace {

using TitleBar = CanvasSpecialsTest;

const QString kSection = QStringLiteral("picforcaption");
// The stored path is relative to the program folder. The tests expect this picture to be 573 × 30.
const QString kDefaultPicture = QStringLiteral("\\DATA\\pic\\CAPTION.bmp");

class TitleBarFixture : public TitleBar {
protected:
    void startWithTitleBar(const QString& extra = {})
    {
        // The program's resources are copied in so that the default picture exists and can be
        // loaded.
        folder.copyProgramResources();
        startCanvas(
            QStringLiteral(
                "[sys]\r\nkeep=false\r\n[picforcaption]\r\nvisible=true\r\npicture=\\DATA\\pic\\CAPTION.bmp\r\n")
            + extra);
        bar()->loadPicture(folder.filePath(kDefaultPicture));
        // These bounds and the 573 × 30 picture are the baseline that the style, delete and
        // settings tests compare against.
        bar()->setBounds(20, 30, 200, 30);
        bar()->show();
        shared().CurrentElement = kSection;
    }
    static Image* bar() { return Form3->Images[38]; }
    // Chooses a check item of the title bar's menu as the user does: it ticks or unticks itself,
    // then its command runs.
    static void choose(MenuItem* item) { item->click(); }
};

TEST_F(TitleBarFixture, PlayModeDragAlwaysMovesTheMainWindowAndTheOthersByTheirOwnKeys)
{
    startWithTitleBar();
    // "keep" is switched to true after the start, so the mouse handlers take the play path. Form6
    // is hidden by hand, as a played start would leave it.
    ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("true"));
    Form6->hide();
    // sprite, about and system say whether Form29, Form14 and Form15 should follow the main
    // window. The first row shows that even [form3] "cango=0" does not stop the main window.
    const struct {
        const char* keys;
        bool sprite, about, system;
    } cases[] = {
        {"[form3]\r\ncango=0\r\n", false, false, false},
        {"[rimform]\r\ngo=1\r\n[form15]\r\nwecango=1\r\n", true, false, true},
        {"[form14]\r\nwecango=1\r\n", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // All four sections are erased so that keys from the previous row cannot carry over.
        for (const char* section : {"form3", "rimform", "form14", "form15"})
            ini().eraseSection(QLatin1String(section));
        writeKeys(QLatin1String(c.keys));
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->moveTo(300, 300);
        shared().CurrentElement = QStringLiteral("spicture1");

        // Pressing at (50,10) and moving to (40,25) gives a delta of (-10,+15), so the windows at
        // (300,300) go to (290,315). Only left is checked for the others.
        Form3->Image38MouseDown(MouseButton::Left, shift::Left, 50, 10);
        Form3->Image38MouseMove(shift::Left, 40, 25);
        // Without the button nothing moves.
        Form3->Image38MouseMove(0, 90, 90);

        EXPECT_EQ(Form3->left(), 290);
        EXPECT_EQ(Form3->top(), 315);
        EXPECT_EQ(Form29->left(), c.sprite ? 290 : 300);
        EXPECT_EQ(Form14->left(), c.about ? 290 : 300);
        EXPECT_EQ(Form15->left(), c.system ? 290 : 300);
        // The bar itself stays put, and the play-mode press leaves the current element unchanged.
        EXPECT_EQ(bar()->pos(), QPoint(20, 30));
        EXPECT_EQ(shared().CurrentElement, QStringLiteral("spicture1"));
    }
}

TEST_F(TitleBarFixture, DesignDragFollowsItsMovingItemAndTheReleaseStoresBothPlaces)
{
    startWithTitleBar();
    // The main window's place is set so that the release can be seen writing [form3] top 80 and
    // left 70.
    Form3->moveTo(70, 80);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        forgetUndoCopy();
        bar()->move(20, 30);
        // N44 decides whether the drag moves the bar. The press at (50,10) and the move to (60,14)
        // give (10,4), so (20,30) becomes (30,34). Without it the bar stays, yet the release still
        // writes both places, and only a move takes the undo copy.
        Form3->N44->setChecked(moving);
        Form3->Image38MouseDown(MouseButton::Left, shift::Left, 50, 10);
        Form3->Image38MouseMove(shift::Left, 60, 14);
        Form3->Image38MouseUp(MouseButton::Left, 0, 60, 14);

        const QPoint expected = moving ? QPoint(30, 34) : QPoint(20, 30);
        EXPECT_EQ(bar()->pos(), expected);
        EXPECT_EQ(key("picforcaption", "top"), QString::number(expected.y()));
        EXPECT_EQ(key("picforcaption", "left"), QString::number(expected.x()));
        EXPECT_EQ(key("form3", "top"), QStringLiteral("80"));
        EXPECT_EQ(key("form3", "left"), QStringLiteral("70"));
        EXPECT_EQ(undoCopyTaken(), moving);
    }
}

TEST_F(TitleBarFixture, MouseMoveTicksTheItemsFromTheBar)
{
    startWithTitleBar();
    Form3->N50->setChecked(true);
    bar()->setCursorId(cursors::HandPoint);  // neither 0 nor -22: the item stays
    bar()->setTransparent(true);
    bar()->setProportional(true);
    // With no current element, the move in design mode makes the bar's section current.
    shared().CurrentElement.clear();
    Form3->Image38MouseMove(0, 1, 1);
    EXPECT_EQ(shared().CurrentElement, kSection);
    EXPECT_TRUE(Form3->N50->checked());
    EXPECT_TRUE(Form3->N51->checked());
    EXPECT_TRUE(Form3->N49->checked());
    // N48 and N47 reflect autosize and top alignment, both off. N55 is unticked while the picture
    // key names the default picture exactly.
    EXPECT_FALSE(Form3->N48->checked());
    EXPECT_FALSE(Form3->N55->checked());
    EXPECT_FALSE(Form3->N47->checked());

    bar()->setCursorId(cursors::Default);
    bar()->setAlign(Align::Top);
    // A different letter case is another picture.
    ini().writeString(kSection, QStringLiteral("picture"), QStringLiteral("\\DATA\\PIC\\CAPTION.bmp"));
    // Now the default cursor unticks N50, the differently cased path ticks N55, and the top
    // alignment ticks N47.
    Form3->Image38MouseMove(0, 1, 1);
    EXPECT_FALSE(Form3->N50->checked());
    EXPECT_TRUE(Form3->N55->checked());
    EXPECT_TRUE(Form3->N47->checked());
}

TEST_F(TitleBarFixture, StyleCommandsWriteTheBarsResultingState)
{
    startWithTitleBar();
    // The window size gives a known width, 640, for the top-aligned bar.
    Form3->resize(640, 480);
    choose(Form3->N50);
    EXPECT_EQ(key("picforcaption", "cursor"), QStringLiteral("-22"));
    EXPECT_EQ(bar()->cursorId(), cursors::SizeAll);
    choose(Form3->N51);
    EXPECT_EQ(key("picforcaption", "transparent"), QStringLiteral("1"));
    choose(Form3->N49);
    EXPECT_EQ(key("picforcaption", "proportional"), QStringLiteral("1"));
    // The proportional command also writes the bar's current width, 200.
    EXPECT_EQ(key("picforcaption", "width"), QStringLiteral("200"));

    choose(Form3->N47);
    // Top alignment stretches the bar across the 640-wide window at (0,0) and keeps its height of
    // 30. Unticking only writes alnone and leaves the geometry as it is.
    EXPECT_EQ(bar()->geometry(), QRect(0, 0, 640, 30));
    EXPECT_EQ(key("picforcaption", "align"), QStringLiteral("altop"));
    EXPECT_EQ(key("picforcaption", "width"), QStringLiteral("640"));
    choose(Form3->N47);
    EXPECT_EQ(bar()->geometry(), QRect(0, 0, 640, 30));
    EXPECT_EQ(key("picforcaption", "align"), QStringLiteral("alnone"));

    // The default picture is 573 x 30.
    choose(Form3->N48);
    EXPECT_EQ(key("picforcaption", "autosize"), QStringLiteral("1"));
    // Autosize gives the bar the picture's size, and the width key follows the bar.
    EXPECT_EQ(key("picforcaption", "width"), QString::number(bar()->width()));
    EXPECT_EQ(bar()->size(), bar()->picture().size());
    EXPECT_TRUE(undoCopyTaken());
}

TEST_F(TitleBarFixture, CommandsForAnotherElementOnlyTakeTheUndoCopy)
{
    startWithTitleBar();
    const QString before = folder.readText(QStringLiteral("\\sys.dat"));
    // With another element current, the commands leave the interface file untouched, which is
    // compared as whole text.
    shared().CurrentElement = QStringLiteral("spicture1");
    for (MenuItem* item : {Form3->N47, Form3->N48, Form3->N49, Form3->N50, Form3->N51, Form3->N53, Form3->N55}) {
        SCOPED_TRACE(item->objectName().toStdString());
        forgetUndoCopy();
        choose(item);
        // A delete that deletes nothing keeps the undo copy of the change before; the picture
        // command asks nothing and so writes nothing: it takes no undo copy either.
        EXPECT_EQ(undoCopyTaken(), item != Form3->N53 && item != Form3->N55);
        EXPECT_EQ(folder.readText(QStringLiteral("\\sys.dat")), before);
    }
    EXPECT_TRUE(bar()->visible());
    // No command opens the file picker here, N55 included.
    EXPECT_TRUE(services->callsOf(QStringLiteral("openFile")).isEmpty());
}

TEST_F(TitleBarFixture, OwnPictureIsPickedFromTheProgramFolder)
{
    startWithTitleBar();
    writePicture(QStringLiteral("\\pic\\bar.bmp"), QSize(300, 24), Qt::green);

    // The picker returns a full path, but the key stores it relative to the program folder with
    // backslashes.
    services->queueOpenFile(folder.filePath(QStringLiteral("pic/bar.bmp")));
    choose(Form3->N55);
    EXPECT_EQ(key("picforcaption", "picture"), QStringLiteral("\\pic\\bar.bmp"));
    EXPECT_EQ(bar()->picture().size(), QSize(300, 24));
    // The dialog's file name is cleared after use.
    EXPECT_TRUE(Form3->OpenPictureDialog1.fileName().isEmpty());
    const auto opened = services->callsOf(QStringLiteral("openFile"));
    ASSERT_EQ(opened.size(), 1);
    // The second argument of the open call is the file filter.
    EXPECT_EQ(opened[0].args.value(1),
              QStringLiteral("Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*"));

    // Unticked, it goes back to the default picture.
    choose(Form3->N55);
    // Unticking writes the default path back and reloads the 573 × 30 picture.
    EXPECT_EQ(key("picforcaption", "picture"), kDefaultPicture);
    EXPECT_EQ(bar()->picture().size(), QSize(573, 30));
}

TEST_F(TitleBarFixture, CancelledPickerKeepsTheItemTickedUntilTheNextMove)
{
    startWithTitleBar();
    services->queueOpenFile(std::nullopt);
    choose(Form3->N55);
    // A cancelled picker leaves the item ticked although the key still names the default. Only the
    // next move re-ticks it from the key.
    EXPECT_TRUE(Form3->N55->checked());
    EXPECT_EQ(key("picforcaption", "picture"), kDefaultPicture);
    Form3->Image38MouseMove(0, 1, 1);
    EXPECT_FALSE(Form3->N55->checked());
}

TEST_F(TitleBarFixture, DeleteLeavesTheDefaultSectionAndAResetHiddenBar)
{
    startWithTitleBar();
    // Cursor, top alignment, autosize and both ticks are set away from their defaults so that the
    // delete has something to reset.
    choose(Form3->N50);
    choose(Form3->N47);
    bar()->setAutoSize(true);
    Form3->N48->setChecked(true);
    Form3->N55->setChecked(true);

    Form3->N53Click();

    EXPECT_FALSE(bar()->visible());
    // The bar returns to the default picture's 573 × 30 and is hidden, and the listed keys hold
    // the defaults.
    EXPECT_EQ(bar()->size(), QSize(573, 30));
    EXPECT_EQ(bar()->align(), Align::None);
    EXPECT_EQ(bar()->cursorId(), cursors::Default);
    EXPECT_FALSE(bar()->autoSize());
    EXPECT_FALSE(Form3->N48->checked());
    EXPECT_FALSE(Form3->N55->checked());
    const std::pair<const char*, const char*> keys[] = {
        {"visible", "false"},  {"top", "0"},         {"left", "0"},
        {"height", "30"},      {"width", "573"},     {"picture", "\\DATA\\pic\\CAPTION.bmp"},
        {"autosize", "0"},     {"transparent", "0"}, {"cursor", "0"},
        {"proportional", "0"}, {"align", "alnone"},
    };
    for (const auto& [name, value] : keys)
        EXPECT_EQ(key(kSection, QLatin1String(name)), QLatin1String(value)) << name;
}

TEST_F(TitleBarFixture, GeneralSettingsOpenAndApplyTheBarsBounds)
{
    startWithTitleBar();
    // Top alignment comes first so that the width field shows the main window's width and the top
    // field shows 0.
    choose(Form3->N47);
    Form3->N46Click();
    EXPECT_EQ(Form4->caption(), QStringLiteral("标题栏设置："));
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("30"));
    EXPECT_EQ(Form4->Edit2->text(), QString::number(Form3->width()));
    EXPECT_EQ(Form4->Edit3->text(), QStringLiteral("0"));
    // This tab is hidden for the title bar and shown again once the window closes.
    EXPECT_FALSE(Form4->TabSheet2->tabVisible());
    EXPECT_TRUE(Form4->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(Form6->visible());

    // A field that is no number ends OK there: the keys before it are written, nothing applied.
    forgetUndoCopy();
    Form4->Edit1->setText(QStringLiteral("40"));
    // "3OO" uses letters, not zeros. The height written just before it stays, as does the altop
    // alignment. One error is reported, the window stays open and the undo copy is already taken.
    Form4->Edit2->setText(QStringLiteral("3OO"));
    Form4->BitBtn1->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(key("picforcaption", "height"), QStringLiteral("40"));
    EXPECT_EQ(key("picforcaption", "align"), QStringLiteral("altop"));
    EXPECT_EQ(bar()->align(), Align::Top);
    EXPECT_TRUE(Form4->visible());
    EXPECT_TRUE(undoCopyTaken());

    // The screen size is set before the OK that closes the window, and the window's expected
    // position of 392,266 follows from it.
    shared().ScreenWidth = 1024;
    shared().ScreenHeight = 768;
    Form4->Edit2->setText(QStringLiteral("300"));
    Form4->Edit3->setText(QStringLiteral("12"));
    Form4->Edit4->setText(QStringLiteral("-5"));
    Form4->BitBtn1->click();
    // A negative left is accepted. The height of 40 comes from the first attempt.
    EXPECT_EQ(bar()->geometry(), QRect(-5, 12, 300, 40));
    EXPECT_EQ(bar()->align(), Align::None);
    // Applying bounds clears both top alignment and autosize, in the bar, in the ticks and in the
    // keys.
    EXPECT_FALSE(Form3->N48->checked());
    EXPECT_EQ(key("picforcaption", "align"), QStringLiteral("alnone"));
    EXPECT_EQ(key("picforcaption", "autosize"), QStringLiteral("0"));
    EXPECT_FALSE(Form4->visible());
    EXPECT_TRUE(Form4->TabSheet2->tabVisible());
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_EQ(Form4->left(), 392);
    EXPECT_EQ(Form4->top(), 266);
}

}  // namespace
