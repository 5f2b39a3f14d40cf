/*
 * Drives three settings dialogs through the shared fixture and checks what each one leaves in the
 * stored settings, on the display and on the other windows. Form26 picks a full-screen size. Its
 * confirm stores the choice and the hint, asks the services for one display change and refits the
 * palette window. Its cancel stores only the hint and gives back the windows that were disabled or
 * hidden. Form25 stores the other settings under the form25 section and shows its opacity bar at
 * once on four album windows. Form20 stores both halves of the window-adjustment settings and
 * stops on an extent that is not a number.
 */
#include "album_fixture.h"

#include "albumwindows/tform20.h"
#include "albumwindows/tform25.h"
#include "albumwindows/tform26.h"

#include "model/settings_key.h"

#include "platform/controls/double_buffer.h"
#include "platform/core/rounding.h"

namespace {

using SettingsDialogs = AlbumWindowsTest;

// Full-screen settings.

TEST_F(SettingsDialogs, FullScreenConfirmSwitchesTheDisplayAndFitsThePalette)
{
    // The design file starts with part 2, so activating the dialog selects item 2 from the stored
    // value.
    startDesign(designFile("[forms]\r\npart=2\r\n"));
    Form26->FormActivate();
    EXPECT_EQ(Form26->ComboBox1->itemIndex(), 2);

    // Item 1 is the 640 by 480 size. Confirming it stores part 1, writes hint as 0 and requests
    // exactly one display change with those two numbers.
    Form26->ComboBox1->setItemIndex(1);
    Form26->BitBtn1Click();
    EXPECT_EQ(stored("forms", "part"), "1");
    EXPECT_EQ(stored("forms", "hint"), "0");
    const QList<ServicesCall> changes = services->callsOf("changeDisplayMode");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].args, QStringList({"640", "480"}));
    // The palette takes the new screen's height.
    EXPECT_EQ(Form7->height(), 480);
    // The expected top traces to (480 - 488) / 2.0 + 488 - 45 = -4 + 443 = 439. That is a whole
    // number, so half-even rounding only matters when the height difference is odd.
    EXPECT_EQ(Form7->Image4->top(), roundHalfEven((480 - 488) / 2.0 + 488 - 45));
    EXPECT_FALSE(Form26->visible());
}

TEST_F(SettingsDialogs, FullScreenThatTheDisplayCannotShowIsSaidAndStillStored)
{
    startDesign();
    // A queued false makes the next display change fail. The choice is still stored, one message
    // is shown and the screen stays at the fixture's 1024 by 768.
    services->queueDisplayModeResult(false);
    Form26->ComboBox1->setItemIndex(1);
    Form26->BitBtn1Click();
    EXPECT_EQ(stored("forms", "part"), "1");
    EXPECT_EQ(services->messages().size(), 1);
    EXPECT_EQ(services->screenSize(), QSize(1024, 768));
}

TEST_F(SettingsDialogs, NoChangeGivesBackTheRecordedResolutionOnlyWhenTheWidthDiffers)
{
    // Item 0 asks for no full-screen size. It gives back the resolution recorded under PartWidth
    // and PartHeight only when the recorded width differs from the current screen's.
    startDesign();
    // Nothing recorded: nothing to give back, and nothing to complain about.
    Form26->showForm();
    Form26->ComboBox1->setItemIndex(0);
    Form26->BitBtn1Click();
    EXPECT_EQ(callsOf("changeDisplayMode"), 0);
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(stored("forms", "part"), "0");
    EXPECT_FALSE(Form26->visible());

    {
        // The block ends the key's lifetime before the confirm runs. A recorded 1024 by 600
        // matches the current width of 1024, so no change is requested even though the height
        // differs.
        SettingsKey key;
        key.writeInteger(settingsvalue::PartWidth, 1024);
        key.writeInteger(settingsvalue::PartHeight, 600);
    }
    Form26->ComboBox1->setItemIndex(0);
    Form26->BitBtn1Click();
    EXPECT_EQ(callsOf("changeDisplayMode"), 0);

    {
        SettingsKey key;
        key.writeInteger(settingsvalue::PartWidth, 1280);
        key.writeInteger(settingsvalue::PartHeight, 1024);
    }
    // 1280 differs from 1024, so the confirm requests one change back to the recorded 1280 by
    // 1024.
    Form26->BitBtn1Click();
    ASSERT_EQ(callsOf("changeDisplayMode"), 1);
    EXPECT_EQ(services->callsOf("changeDisplayMode")[0].args, QStringList({"1280", "1024"}));
}

// A resolution chosen here is given back when the program closes: the size kept is the
// display's own, taken before the first change and kept through the later ones.
TEST_F(SettingsDialogs, AResolutionChosenHereIsGivenBackAtTheClose)
{
    startDesign();
    // Item 2 and then item 1 change the display twice, ending at 640 by 480. The recorded size
    // stays 1024 by 768 from before the first change, not the size item 2 set.
    for (int part : {2, 1}) {
        Form26->ComboBox1->setItemIndex(part);
        Form26->BitBtn1Click();
    }
    EXPECT_EQ(services->screenSize(), QSize(640, 480));
    EXPECT_EQ(SettingsKey().integer(settingsvalue::PartWidth), 1024);
    EXPECT_EQ(SettingsKey().integer(settingsvalue::PartHeight), 768);

    // Clearing the recorded calls leaves only the close's own display change to count.
    services->clear();
    Form::CloseAction action = Form::CloseFree;
    // Closing the main window with CloseFree restores the recorded 1024 by 768 through exactly one
    // display change.
    Form1->FormClose(action);
    const QList<ServicesCall> changes = services->callsOf("changeDisplayMode");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].args, QStringList({"1024", "768"}));
    EXPECT_EQ(services->screenSize(), QSize(1024, 768));
}

TEST_F(SettingsDialogs, FullScreenCancelStoresOnlyTheHintAndCloseGivesTheWindowsBack)
{
    startDesign(designFile("[forms]\r\npart=2\r\n"));
    // The windows are disabled or hidden first, so the test can show that cancel gives each one
    // back.
    Form5->setEnabled(false);
    Form3->setEnabled(false);
    Form15->setEnabled(false);
    Form6->hideForm();
    Form26->showForm();
    Form26->ComboBox1->setItemIndex(3);
    Form26->CheckBox1->setChecked(true);
    // Cancel keeps the stored part at 2 although item 3 is selected, but it still stores the
    // checked hint as 1.
    Form26->BitBtn2Click();
    EXPECT_EQ(stored("forms", "part"), "2");
    EXPECT_EQ(stored("forms", "hint"), "1");
    EXPECT_TRUE(Form5->isEnabled());
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form15->isEnabled());
    EXPECT_TRUE(Form6->visible());
}

// Other settings.

TEST_F(SettingsDialogs, TheOpacityBarShowsOnTheFourAlbumWindowsUntilTheDialogIsLeft)
{
    startDesign();
    Form25->showForm();
    // Position 0 is applied at once to Form3, Form13, Form14 and Form15. The main window Form1
    // stays at 255.
    Form25->ScrollBar1->setPosition(0);
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form14, Form15})
        EXPECT_EQ(window->alphaBlendValue(), 0) << window->objectName().toStdString();
    EXPECT_EQ(Form1->alphaBlendValue(), 255);
    // Leaving through BitBtn2 sets the four windows back to 255, and no checkbox5 value is
    // written.
    Form25->BitBtn2Click();
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form14, Form15})
        EXPECT_EQ(window->alphaBlendValue(), 255);
    EXPECT_EQ(stored("form25", "checkbox5"), "<none>");
}

TEST_F(SettingsDialogs, OtherSettingsStoreEveryKeyUnderItsOwnNameAndPutTheMainWindowBack)
{
    // Form3's stored place is unaligned, at left 50, top 40, width 400 and height 300. Confirm
    // moves Form3 back there from the bounds set below.
    startDesign(designFile("[form3]\r\nalign=alnone\r\ntop=40\r\nleft=50\r\nheight=300\r\nwidth=400\r\n"));
    TForm25* d = Form25;
    d->CheckBox5->setChecked(true);
    d->CheckBox7->setChecked(true);
    d->XP_CheckBox1->setChecked(true);
    // The expected keys do not follow the control names: the bar's position 200 is stored as
    // checkbox5 and the combo index 12 as down.
    d->ScrollBar1->setPosition(200);
    d->ComboBox1->setItemIndex(12);
    Form3->setBounds(1, 2, 3, 4);
    d->BitBtn1Click();
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{{"gif", "1"},
                                                                                                {"checkbox9", "1"},
                                                                                                {"checkbox6", "0"},
                                                                                                {"checkbox7", "1"},
                                                                                                {"checkbox8", "0"},
                                                                                                {"checkbox5", "200"},
                                                                                                {"down", "12"},
                                                                                                {"checkbox3", "0"},
                                                                                                {"checkbox4", "0"}})
        EXPECT_EQ(stored("form25", name), QString::fromUtf8(value)) << name;
    // Confirm also turns on double buffering for Form3, restores its full opacity and writes the
    // undo copy bak.dat.
    EXPECT_TRUE(doubleBuffered(Form3));
    EXPECT_EQ(Form3->geometry(), QRect(50, 40, 400, 300));
    EXPECT_EQ(Form3->alphaBlendValue(), 255);
    EXPECT_TRUE(folder.exists("\\bak.dat"));

    // A window that remembers its place is left where it is.
    d->CheckBox4->setChecked(true);
    Form3->setBounds(1, 2, 3, 4);
    // With CheckBox4 checked, the confirm skips restoring the stored place, so the 1, 2, 3, 4
    // bounds survive.
    d->BitBtn1Click();
    EXPECT_EQ(Form3->geometry(), QRect(1, 2, 3, 4));
}

// Window-adjustment settings.

TEST_F(SettingsDialogs, EachDirectionEnablesItsHalfAndConfirmStoresBothHalves)
{
    startDesign();
    TForm20* d = Form20;
    // Checking and then unchecking CheckBox1 runs its handler both ways, leaving Edit1 and
    // ComboBox1 disabled. CheckBox3 enables Edit2 and CheckBox4 the same way.
    d->CheckBox1->setChecked(true);
    d->CheckBox1->setChecked(false);
    EXPECT_FALSE(d->Edit1->isEnabled());
    EXPECT_FALSE(d->ComboBox1->isEnabled());
    d->CheckBox3->setChecked(true);
    EXPECT_TRUE(d->Edit2->isEnabled());
    EXPECT_TRUE(d->CheckBox4->isEnabled());

    // The disabled half is stored too.
    d->Edit1->setText("40");
    d->ComboBox1->setItemIndex(6);
    d->Edit2->setText("51");
    d->ComboBox2->setItemIndex(1);
    d->CheckBox4->setChecked(true);
    d->showForm();
    // BitBtn2 is this dialog's confirm. right is 0 because CheckBox1 ended unchecked, down is 1
    // from CheckBox3, and the disabled half's 40 and 6 are stored anyway. The dialog hides and
    // Form6 shows again.
    d->BitBtn2Click();
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{{"right", "0"},
                                                                                                {"extent", "40"},
                                                                                                {"appear", "6"},
                                                                                                {"move", "0"},
                                                                                                {"down", "1"},
                                                                                                {"extent2", "51"},
                                                                                                {"appear2", "1"},
                                                                                                {"move2", "1"}})
        EXPECT_EQ(stored("form20", name), QString::fromUtf8(value)) << name;
    EXPECT_FALSE(d->visible());
    EXPECT_TRUE(Form6->visible());
}

TEST_F(SettingsDialogs, AnExtentThatIsNoNumberStopsTheConfirmWithTheDialogOpen)
{
    startDesign();
    Form20->showForm();
    Form20->Edit1->setText("10");
    Form20->Edit2->clear();
    // The click goes through the button rather than the handler. extent is stored from Edit1
    // before the empty Edit2 raises the single error, so extent2 is never written and the dialog
    // stays open.
    Form20->BitBtn2->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(stored("form20", "extent"), "10");
    EXPECT_EQ(stored("form20", "extent2"), "<none>");
    EXPECT_TRUE(Form20->visible());
}

}  // namespace
