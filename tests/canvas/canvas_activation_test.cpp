/*
 * Exercises what activating the canvas window does, through the CanvasTest fixture. The fixture
 * starts the program in a temporary folder on "\sys.dat" and calls Form3->FormActivate. The [sys]
 * "keep" key picks the mode: "false" for design, "true" for play. Activation then switches the
 * element popup menus, opens the canvas INI on the interface path and flags a CD album. It also
 * starts the changing picture's timer and the background song when every condition holds. Two
 * tests call FormActivate a second time to see what the first call prepared and what the later
 * call leaves alone.
 */
#include "canvas_fixture.h"

#include "forms/tform13.h"
#include "forms/tform15.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFileInfo>

namespace {

using CanvasActivation = CanvasTest;

TEST_F(CanvasActivation, InDesignModeTheElementMenusOpenAndTheCanvasIniFollowsTheCurrentFile)
{
    startDesign();
    // Menu 7 is left out of the loop; it is the one the play-mode test expects the text box to
    // take.
    for (int i : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_TRUE(Form3->PopupMenus[i]->autoPopup()) << i;
    EXPECT_FALSE(Form3->PopupMenus[7]->autoPopup());
    EXPECT_EQ(Form3->Memo1->popupMenu(), Form3->PopupMenus[6]);
    EXPECT_TRUE(Form29->PopupMenu1->autoPopup());
    EXPECT_TRUE(Form13->PopupMenu1->autoPopup());

    const SharedVariables& v = shared();
    // The interface path is the folder in Form1->Edit1 plus "\sys.dat", and the canvas INI object
    // must be opened on exactly that path.
    EXPECT_EQ(v.OpeningInterfacePath, Form1->Edit1->text() + "\\sys.dat");
    EXPECT_EQ(v.CanvasIni->fileName(), v.OpeningInterfacePath);
    EXPECT_EQ(v.CdAlbumFlag, 0);
    EXPECT_EQ(Form1->Edit1->text(), Form1->Edit4->text());
    // Edit1 and Edit4 hold the same folder, so the button page INI lives under Edit4's "\data"
    // folder.
    EXPECT_EQ(v.ButtonPageIni->fileName(), Form1->Edit4->text() + "\\data\\sbutton1.ini");
    EXPECT_EQ(v.WindowAdjustState, 0);
}

TEST_F(CanvasActivation, InPlayModeNoElementMenuOpensAndTheTextBoxGetsTheEmptyOne)
{
    // The extra [form25] section rides on a play file; the empty Button11 caption checked below is
    // what the existing comment ties to the start element's press.
    startPlay(playFile("[form25]\r\ndown=3\r\n"));
    for (int i : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_FALSE(Form3->PopupMenus[i]->autoPopup()) << i;
    EXPECT_FALSE(Form29->PopupMenu1->autoPopup());
    EXPECT_FALSE(Form13->PopupMenu1->autoPopup());
    // In play mode menu 7 is the only element menu that pops up, and it has no actions, so a right
    // click on the text box shows nothing.
    EXPECT_TRUE(Form3->PopupMenus[7]->autoPopup());
    EXPECT_EQ(Form3->Memo1->popupMenu(), Form3->PopupMenus[7]);
    EXPECT_TRUE(Form3->PopupMenus[7]->actions().isEmpty());
    // The start element was pressed, which opens the sound gate.
    EXPECT_EQ(Form3->Button11->caption(), "");
}

TEST_F(CanvasActivation, OnlyTheFirstActivationPreparesTheCanvas)
{
    startDesign(designFile("[rimform]\r\nvisible=true\r\n"));
    EXPECT_TRUE(Form29->visible());
    // The sprite window is hidden, the adjust state set to 2 and the INI pointer kept, so a second
    // activation that re-ran the setup would show the window again, reset the state or open a new
    // INI.
    Form29->hideForm();
    shared().WindowAdjustState = 2;
    const IniFile* canvas = shared().CanvasIni.get();
    Form3->FormActivate();
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_EQ(shared().CanvasIni.get(), canvas);
    EXPECT_FALSE(Form29->visible());
}

TEST_F(CanvasActivation, ACdAlbumCutsNothingFromPickedPaths)
{
    // "cdrom=1" in [sys] marks the interface as a CD album.
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=true\r\ncdrom=1\r\n");
    start();
    // A CD album names its interface file by its whole path.
    Form1->Edit2->setText(Form1->Edit4->text() + "\\sys.dat");
    Form3->Edit1->setText("button");
    // Activation with a whole-path interface name sets the flag to 1, empties both edits and still
    // reads the file through that path, as keep=true shows.
    Form3->FormActivate();
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    EXPECT_EQ(Form3->Edit1->text(), "");
    EXPECT_EQ(shared().CanvasIni->readString("sys", "keep", ""), "true");
}

class ChangingPictureAtActivation : public CanvasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChangingPictureAtActivation, StartsItsSlideShowInEitherMode)
{
    // The parameter picks the file: true for play, false for design.
    folder.writeText("\\sys.dat", GetParam() ? playFile() : designFile());
    start();
    Form1->Edit2->setText("\\sys.dat");
    // Images[58] stands for the changing picture here; showing it before activation must enable
    // Timer2 in both modes.
    Form3->Images[58]->show();
    Form3->FormActivate();
    EXPECT_TRUE(Form3->Timer2->enabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangingPictureAtActivation, ::testing::Bool());

struct SongCase {
    const char* name;
    // Each case switches off one condition that "all" has on. The music switch is SpeedButton37,
    // whose caption is compared with [music] "caption".
    bool play;      // [sys] "keep" "true"
    bool switchOn;  // the music switch shows [music] "caption"
    const char* songPlay;
    bool fileThere;
    bool started;
};

class BackgroundSongAtActivation : public CanvasTest, public ::testing::WithParamInterface<SongCase> {};

TEST_P(BackgroundSongAtActivation, StartsOnlyWhenEverythingAsksForIt)
{
    const SongCase& c = GetParam();
    // %1 fills [sys] "keep" and %2 fills [song] "play".
    folder.writeText("\\sys.dat", QStringLiteral("[sys]\r\nkeep=%1\r\n[music]\r\ncaption=音乐开\r\ncaption2=音乐关\r\n"
                                                 "[song]\r\nplay=%2\r\nsong0=\\sound\\one.mp3\r\n")
                                      .arg(c.play ? "true" : "false", c.songPlay));
    if (c.fileThere)
        folder.writeBytes("\\sound\\one.mp3", "ID3");
    start();
    Form1->Edit2->setText("\\sys.dat");
    Form15->SpeedButton37->setCaption(c.switchOn ? "音乐开" : "音乐关");
    // The index starts at 7 so the test can see the reset. It goes to 0 whenever the switch shows
    // the "on" caption, whatever the mode, which is why "designMode" also expects 0.
    shared().AlbumSongIndex = 7;
    Form3->FormActivate();
    EXPECT_EQ(shared().AlbumSongIndex, c.switchOn ? 0 : 7);
    EXPECT_EQ(!services->callsOf("media.play").isEmpty(), c.started);
    if (c.started) {
        // The player is given the working folder plus song0, e.g. the folder followed by
        // "\sound\one.mp3".
        EXPECT_EQ(Form3->MediaPlayer2->fileName(), Form1->Edit1->text() + "\\sound\\one.mp3");
    }
    EXPECT_EQ(Form3->Edit3->text(), "Quellmark");
}

// The lambda names each instance after SongCase::name, e.g.
// "Cases/BackgroundSongAtActivation.StartsOnlyWhenEverythingAsksForIt/switchOff".
INSTANTIATE_TEST_SUITE_P(Cases, BackgroundSongAtActivation,
                         ::testing::Values(SongCase{"all", true, true, "yes", true, true},
                                           SongCase{"switchOff", true, false, "yes", true, false},
                                           SongCase{"designMode", false, true, "yes", true, false},
                                           SongCase{"listOff", true, true, "no", true, false},
                                           SongCase{"songGone", true, true, "yes", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasActivation, AnErrInterfaceShowsOnlyTheWindowsVisibleControls)
{
    // With keep=err, activation hides Images 1 and 2 and leaves no mask covering (5, 5).
    startPlay("[sys]\r\nkeep=err\r\n[form3]\r\nvisible=1\r\n");
    EXPECT_FALSE(Form3->Images[1]->visible());
    EXPECT_FALSE(Form3->Images[2]->visible());
    EXPECT_TRUE(Form3->mask().isEmpty() || !Form3->mask().contains(QPoint(5, 5)));

    Form3->SpeedButtons[3]->setBounds(10, 20, 80, 40);
    Form3->SpeedButtons[3]->show();
    Form3->Images[12]->setBounds(200, 100, 58, 58);
    Form3->Images[12]->show();
    // The cut region is the union of the visible controls' rectangles: button 3 at (10, 20, 80,
    // 40) plus image 12 at (200, 100, 58, 58); restoring clears the mask.
    Form3->CutWindowRegion();
    const QRegion region = Form3->mask();
    EXPECT_EQ(region, QRegion(10, 20, 80, 40) + QRegion(200, 100, 58, 58));

    Form3->RestoreWindowRegion();
    EXPECT_TRUE(Form3->mask().isEmpty());
}

TEST_F(CanvasActivation, TheTemporaryFolderEndsWithASeparator)
{
    startDesign();
    // The temporary folder is returned with a trailing separator and must already exist.
    const QString folder = Form3->GetTempDirectory();
    EXPECT_TRUE(folder.endsWith(QDir::separator()));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
