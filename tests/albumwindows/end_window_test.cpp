#include "album_fixture.h"

namespace {

class EndWindow : public AlbumWindowsTest {
protected:
    // A played album whose start-up window counts its closes, each of which ends the program.
    void startAlbum()
    {
        startPlay();
        auto previous = Form1->onClose;
        Form1->onClose = [this, previous](Form::CloseAction& action) {
            ++programEnds;
            if (previous)
                previous(action);
        };
    }

    int programEnds = 0;
};

TEST_F(EndWindow, ItsTimerEndsTheProgramOnce)
{
    startAlbum();
    Form13->Timer1->setInterval(2000);
    Form13->Timer1->setEnabled(true);
    Form13->Timer1->fire();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(Form13->Timer1->enabled());
}

// The end window has no button: while a closed album shows it, a click on the picture ends the
// program at once, whatever its time; before the album closes a click does nothing.
TEST_F(EndWindow, WhileTheAlbumClosesAClickOnThePictureEndsTheProgram)
{
    startAlbum();
    click(Form13->Image1, {10, 10});
    EXPECT_EQ(programEnds, 0);
    for (int interval : {0, 3000}) {
        programEnds = 0;
        Form13->Timer1->setInterval(interval);
        Form13->Timer1->setEnabled(true);
        click(Form13->Image1, {10, 10});
        EXPECT_EQ(programEnds, 1) << interval;
        EXPECT_FALSE(Form13->Timer1->enabled());
    }
}

TEST_F(EndWindow, ItShowsItsBuiltInPictureAndOpensItsSettingsOnlyInDesignMode)
{
    startDesign();
    EXPECT_FALSE(Form13->Image1->picture().isNull());
    EXPECT_TRUE(Form13->PopupMenu1->autoPopup());
    Form13->N1->click();
    EXPECT_TRUE(Form5->visible());
    EXPECT_EQ(Form5->tabIndex(), 3);
    EXPECT_TRUE(Form5->Button10->visible());
    EXPECT_FALSE(saveScreenshot(Form13, "albumwindows_end").isEmpty());
}

TEST_F(EndWindow, APlayedAlbumOpensNoPopupOnIt)
{
    startPlay();
    EXPECT_FALSE(Form13->PopupMenu1->autoPopup());
}

}  // namespace
