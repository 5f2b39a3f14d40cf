/*
 * Drives the sprite settings dialog Form30, which edits the sprite's walk in the [move] section: a
 * start, numbered target records with optional pictures, a mode, a step time, and the go flag of
 * [rimform]. openSettings loads a design, puts the main window at 100,100 and the sprite at
 * 110,120, and sets rim offsets of top 20 and left 10. It then calls the sprite's N3Click and the
 * dialog's activation handler in that order, so each test starts from the same places. Tests call
 * the dialog's handlers and check keys read back with stored, window places and the sprite's
 * timers.
 */
#include "album_fixture.h"

#include "albumwindows/tform30.h"
#include "forms/tform29.h"

namespace {

class SpriteSettings : public AlbumWindowsTest {
protected:
    // These fixed places feed the worked numbers below: a place is the main window's 100,100 plus
    // a stored offset, so a move0 of top 5 and left 6 puts the sprite at (106, 105).
    void openSettings(const QString& file)
    {
        startDesign(designFile(file));
        Form3->moveTo(100, 100);
        Form29->moveTo(110, 120);
        Form29->show();
        shared().RimOffsetTop = 20;
        shared().RimOffsetLeft = 10;
        Form29->N3Click();
        Form30->FormActivate();
    }

    // Calls the add handler directly. Each record added takes its start from the target before it,
    // so successive calls chain into one path.
    void addRecord(const QString& top, const QString& left)
    {
        Form30->Edit6->setText(top);
        Form30->Edit7->setText(left);
        Form30->Button1Click();
    }
};

TEST_F(SpriteSettings, ThePathGrowsFromWhereTheSpriteStoodRecordByRecord)
{
    openSettings("[move]\r\npic0=\\p.bmp\r\n[rimform]\r\ngo=1\r\n");
    TForm30* d = Form30;
    EXPECT_TRUE(d->visible());
    // While the dialog is open, the main window is disabled, Form6 is hidden and the sprite uses
    // its second popup menu; closing the dialog gives back all three.
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_EQ(Form29->popupMenu(), Form29->PopupMenu2);
    EXPECT_EQ(d->Edit5->text(), "\\p.bmp");
    EXPECT_TRUE(d->CheckBox1->checked());
    EXPECT_EQ(d->Edit8->text(), "1000");
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text()}), QStringList({"20", "10"}));

    // The picture field belongs to the record being added, so pic1 gets this path. The add clears
    // the field, which is why pic2 is stored empty.
    d->Edit9->setText("\\leg1.bmp");
    addRecord("30", "40");
    addRecord("50", "-5");
    // move0 is taken from the start fields, which first held the rim offsets 20 and 10.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{{"move", "2"},
                                                                                                {"move0.top", "20"},
                                                                                                {"move0.left", "10"},
                                                                                                {"move1.top", "30"},
                                                                                                {"move1.left", "40"},
                                                                                                {"pic1", "\\leg1.bmp"},
                                                                                                {"move2.top", "50"},
                                                                                                {"move2.left", "-5"},
                                                                                                {"pic2", ""}})
        EXPECT_EQ(stored("move", name), QString::fromUtf8(value)) << name;
    // The next record starts at the target just added.
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text()}), QStringList({"50", "-5"}));
    EXPECT_TRUE(d->Edit6->text().isEmpty());
}

// An empty top is refused with the completion warning. A left of "four", added through a real
// click, gives one reported error. In both cases move stays 0 and move1.top stays absent.
TEST_F(SpriteSettings, ATargetThatIsMissingOrNoNumberAddsNothing)
{
    openSettings("[move]\r\nmove=0\r\n");
    addRecord("", "4");
    EXPECT_EQ(services->messages(), QStringList{"请确定数据填充完整！"});
    Form30->Edit6->setText("3");
    Form30->Edit7->setText("four");
    Form30->Button1->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(stored("move", "move"), "0");
    EXPECT_EQ(stored("move", "move1.top"), "<none>");
}

TEST_F(SpriteSettings, RecordsAreBrowsedAndTheLastOneRemoved)
{
    openSettings(
        "[move]\r\nmove=2\r\nmove0.top=1\r\nmove0.left=2\r\nmove1.top=3\r\nmove1.left=4\r\npic1=\\a.bmp\r\n"
        "move2.top=5\r\nmove2.left=6\r\npic2=\\b.bmp\r\n");
    TForm30* d = Form30;
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text()}), QStringList({"5", "6"}));
    // Stepping back to record 2 shows record 1's target, 3 and 4, as its start, and record 2's own
    // target and picture in the fields below.
    d->SpeedButton2Click();
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit6->text(), d->Edit7->text(), d->Edit9->text()}),
              QStringList({"3", "4", "5", "6", "\\b.bmp"}));
    d->SpeedButton2Click();
    d->SpeedButton2Click();  // at the start: nothing
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit6->text(), d->Edit9->text()}), QStringList({"1", "3", "\\a.bmp"}));
    d->SpeedButton3Click();
    d->SpeedButton3Click();  // past the last record a new one can be typed
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit6->text(), d->Edit9->text()}), QStringList({"5", "", ""}));

    // Button2 removes the last record together with its picture key, then shows the record now
    // last, here 3 and 4, as the start.
    d->Button2Click();
    EXPECT_EQ(stored("move", "move"), "1");
    EXPECT_EQ(stored("move", "move2.top"), "<none>");
    EXPECT_EQ(stored("move", "pic2"), "<none>");
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text()}), QStringList({"3", "4"}));
    d->Button2Click();
    d->Button2Click();  // no records: the start shows where the sprite stands
    EXPECT_EQ(stored("move", "move"), "0");
    // The start falls back to the rim offsets 20 and 10, not to move0's stored 1 and 2.
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text()}), QStringList({"20", "10"}));
}

// From 110,120, a drag by (7, -4) ends at left 117 and top 116. The target fields take the offsets
// from the main window: top 116 - 100 = 16 and left 117 - 100 = 17.
TEST_F(SpriteSettings, DraggingTheSpriteWhileTheDialogIsOpenPointsOutTheTarget)
{
    openSettings("");
    press(Form29, {5, 5});
    moveBy(Form29, {7, -4});
    release(Form29);
    EXPECT_EQ(QStringList({Form30->Edit6->text(), Form30->Edit7->text()}), QStringList({"16", "17"}));
    // The release neither stores a start nor goes on walking.
    EXPECT_EQ(stored("move", "move0.top"), "<none>");
}

TEST_F(SpriteSettings, TheTestRunWalksTheStoredPathAndClosingStopsIt)
{
    openSettings("[move]\r\nmove=1\r\nmove0.top=5\r\nmove0.left=6\r\nmove1.top=9\r\nmove1.left=9\r\ntime=40\r\n");
    TForm30* d = Form30;
    // Starting the run jumps the sprite to move0 at (100+6, 100+5), starts Timer1 and gives Timer2
    // the stored time 40 as its interval. It also disables the sprite and the add button until the
    // dialog closes.
    d->SpeedButton5Click();
    EXPECT_EQ(d->SpeedButton5->caption(), "||");
    EXPECT_EQ(QPoint(Form29->left(), Form29->top()), QPoint(106, 105));
    EXPECT_TRUE(Form29->Timer1->enabled());
    EXPECT_EQ(Form29->Timer2->interval(), 40);
    EXPECT_EQ(Form29->Edit1->text(), "vask");
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(d->Button1->isEnabled());
    Form29->Timer1->fire();
    Form29->Timer2->fire();
    EXPECT_NE(QPoint(Form29->left(), Form29->top()), QPoint(106, 105));

    // Closing stops all four timers and puts the sprite back at the start. It also restores the
    // caption, the popup menu and the windows that opening and running changed.
    d->closeForm();
    for (Timer* timer : {Form29->Timer1, Form29->Timer2, Form29->Timer3, Form29->Timer4})
        EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(QPoint(Form29->left(), Form29->top()), QPoint(106, 105));
    EXPECT_EQ(Form29->Edit1->text(), "pallimore");
    EXPECT_EQ(d->SpeedButton5->caption(), ">");
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_EQ(Form29->popupMenu(), Form29->PopupMenu1);
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_TRUE(Form3->isEnabled());
}

TEST_F(SpriteSettings, ATestRunWithoutRecordsStandsAtTheStart)
{
    openSettings("[move]\r\nmove0.top=1\r\nmove0.left=2\r\n");
    // With no move count the run does not start: the sprite stays at move0, (100+2, 100+1).
    Form30->SpeedButton5Click();
    EXPECT_EQ(Form29->Edit1->text(), "pallimore");
    EXPECT_FALSE(Form29->Timer1->enabled());
    EXPECT_EQ(QPoint(Form29->left(), Form29->top()), QPoint(102, 101));
}

TEST_F(SpriteSettings, ConfirmStoresTheGeneralSettingsAndPlacesTheSprite)
{
    writeBitmap("\\pic\\sprite.bmp", {24, 12}, Qt::red);
    openSettings("[move]\r\nmode=1\r\n");
    TForm30* d = Form30;
    d->Edit3->setText("-7");
    d->Edit4->setText("8");
    d->Edit5->setText("\\pic\\sprite.bmp");
    d->CheckBox1->setChecked(true);
    d->ComboBox1->setItemIndex(2);
    // The combo's index 2 is stored as mode, Edit3 and Edit4 as move0's top and left, and the
    // checkbox as go=1. The sprite is then placed at the main window plus the new start, (100+8,
    // 100-7) = (108, 93), at its bitmap's 24x12 size.
    d->BitBtn1Click();
    // A missing "time" is stored as the 1000 the dialog showed.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"mode", "2"}, {"time", "1000"}, {"pic0", "\\pic\\sprite.bmp"}, {"move0.top", "-7"}, {"move0.left", "8"}})
        EXPECT_EQ(stored("move", name), QString::fromUtf8(value)) << name;
    EXPECT_EQ(stored("rimform", "go"), "1");
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    EXPECT_EQ(Form29->geometry(), QRect(108, 93, 24, 12));
    EXPECT_FALSE(d->visible());
}

TEST_F(SpriteSettings, PickingARecordsPictureFromTheSpriteShowsItAtOnce)
{
    writeBitmap("\\pic\\leg.bmp", {33, 22}, Qt::red);
    openSettings("");
    services->queueOpenFile(native("\\pic\\leg.bmp"));
    // N4 on the sprite opens one bmp-filtered file picker, passing Form1's Edit4 text as its
    // fourth argument. The picked file shows as a path relative to the folder, and the sprite
    // takes its 33x22 size at once.
    Form29->N4Click();
    EXPECT_EQ(Form30->Edit9->text(), "\\pic\\leg.bmp");
    EXPECT_EQ(Form29->size(), QSize(33, 22));
    const QList<ServicesCall> opens = services->callsOf("openFile");
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].args[1], "Bmp files(*.bmp)|*.bmp");
    EXPECT_EQ(opens[0].args[3], Form1->Edit4->text());
}

// The sprite settings as they open on a design, as a person sees them: every caption of the
// page shown.
TEST_F(SpriteSettings, EveryCaptionOfTheOpenedDialogShows)
{
    openSettings("[move]\r\nmove=1\r\nmove1.top=3\r\nmove1.left=4\r\n");
    // Each of the two tab pages is shown in turn and captured under its own object name.
    for (QWidget* page : {static_cast<QWidget*>(Form30->TabSheet1), static_cast<QWidget*>(Form30->TabSheet2)}) {
        Form30->PageControl1->setCurrentWidget(page);
        const QImage shot = takeScreenshot(Form30, "albumwindows_sprite_settings_" + page->objectName());
        EXPECT_TRUE(captionsNotShown(shot, Form30).isEmpty())
            << captionsNotShown(shot, Form30).join(", ").toStdString();
    }
}

}  // namespace
