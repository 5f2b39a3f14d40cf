/*
 * Tests of the album's minimise and close elements (a button, a picture and a label of each) on
 * the main window, in design and play modes. Each test starts an album from its keys and shows the
 * main window set with showAlbum. It then clicks an element and checks which sounds played, which
 * windows are visible or minimised, and whether Form1's close hook ran. The tray icon and the
 * [form5] end window decide where minimise and close lead.
 */
#include "play_services_fixture.h"

#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform2.h"
#include "forms/tform29.h"

namespace {

class MinimizeAndClose : public PlayServicesTest {
protected:
    // Shows the four windows that minimise and close act on, so a test can hide some afterwards
    // and see which ones come back.
    void showAlbum()
    {
        Form3->show();
        Form2->show();
        Form14->show();
        Form15->show();
    }
    // Reads only the minimised flag of the window state, so a window hidden to the tray reads as
    // not minimised although it is gone.
    static bool minimized(QWidget* window) { return window->windowState() & Qt::WindowMinimized; }
};

// Gives every minimise and every close element a sound key, so an element that plays nothing shows
// up as a shorter played() list.
const char* kSounds =
    "[minimizeforbutton]\r\nsound=\\sound\\min.wav\r\n[minimizeforpic]\r\nsound=\\sound\\min.wav\r\n"
    "[minimizeforlabel]\r\nsound=\\sound\\min.wav\r\n[closeforbutton]\r\nsound=\\sound\\close.wav\r\n"
    "[closeforpic]\r\nsound=\\sound\\close.wav\r\n[closeforlabel]\r\nsound=\\sound\\close.wav\r\n";

TEST_F(MinimizeAndClose, InDesignModeTheyPlayTheirSoundsAndEndNothing)
{
    writeSound("min.wav");
    writeSound("close.wav");
    startAlbum(QString::fromUtf8(kDesign) + kSounds);
    showAlbum();
    Form3->SpeedButtons[35]->click();
    Form3->Images[39]->click();
    Form3->Labels[31]->click();
    EXPECT_EQ(played(), QStringList({"min.wav", "min.wav", "min.wav"}));
    EXPECT_FALSE(minimized(Form3));
    EXPECT_TRUE(Form3->visible());

    // Empties the record, so played() below counts only the close clicks.
    services->clear();
    bool ended = false;
    // The hook on Form1's close turns the program's end into a flag the test can read.
    Form1->onClose = [&](Form::CloseAction&) { ended = true; };
    Form3->SpeedButtons[36]->click();
    Form3->Images[40]->click();
    Form3->Labels[32]->click();
    EXPECT_EQ(played(), QStringList({"close.wav", "close.wav"})) << "the close title has no sound";
    EXPECT_FALSE(Form14->visible());
    EXPECT_FALSE(Form15->visible());
    EXPECT_TRUE(Form3->visible());
    EXPECT_FALSE(ended);
}

TEST_F(MinimizeAndClose, WithoutTheTrayIconTheAlbumGoesToTheTaskbar)
{
    // "checkbox2" stored as text is no number: the taskbar.
    startAlbum(QString::fromUtf8(kPlay) + "[form25]\r\ncheckbox2=true\r\n");
    showAlbum();
    Form3->SpeedButtons[35]->click();
    // A taskbar minimise leaves the window visible and only sets the minimised state.
    EXPECT_TRUE(minimized(Form3));
    EXPECT_TRUE(Form3->visible());
}

TEST_F(MinimizeAndClose, IntoTheNotificationAreaAndBackWithTheWindowsThatWereShown)
{
    // A stored checkbox2 of 1 puts the icon in the notification area at start-up.
    startAlbum(QString::fromUtf8(kPlay) + "[form25]\r\ncheckbox2=1\r\n");
    ASSERT_TRUE(services->hasTrayIcon()) << "the start-up put the icon there";
    showAlbum();
    // Two windows are hidden before minimising, so the tray click must bring back only the ones
    // that were shown.
    Form2->hide();
    Form15->hide();

    // Minimising to the tray hides all five windows instead of minimising the main one.
    Form3->Labels[31]->click();
    for (Form* window : std::initializer_list<Form*>{Form2, Form3, Form14, Form15, Form29})
        EXPECT_FALSE(window->visible()) << window->objectName().toStdString();
    EXPECT_FALSE(minimized(Form3));

    services->trayClick();
    EXPECT_TRUE(Form3->visible());
    EXPECT_TRUE(Form14->visible());
    EXPECT_FALSE(Form2->visible());
    EXPECT_FALSE(Form15->visible());
}

TEST_F(MinimizeAndClose, ASkinThatSaysTaskbarStillHidesToTheIconTheAlbumHas)
{
    startAlbum(QString::fromUtf8(kPlay) + "[form25]\r\ncheckbox2=1\r\n");
    // The skin asks for the taskbar, but the icon made at start-up from checkbox2=1 still wins.
    folder.writeText("\\skin.dat", QString::fromUtf8(kPlay) + "[form25]\r\ncheckbox2=0\r\n");
    shared().CanvasIni = std::make_unique<IniFile>(folder.filePath("skin.dat"));
    showAlbum();
    Form3->SpeedButtons[35]->click();
    EXPECT_FALSE(Form3->visible()) << "a taskbar minimise would leave no button to come back from";
    EXPECT_FALSE(minimized(Form3));
}

TEST_F(MinimizeAndClose, CloseEndsTheProgramAtOnceWithoutTheEndWindow)
{
    startAlbum();
    bool ended = false;
    Form1->onClose = [&](Form::CloseAction&) { ended = true; };
    for (const char* visible : {"<missing>", "0"}) {
        SCOPED_TRACE(visible);
        // The first pass writes no [form5] section, so both a missing section and visible=0 are
        // checked.
        if (QLatin1String(visible) != QLatin1String("<missing>"))
            writeKeys(QStringLiteral("[form5]\r\nvisible=%1\r\ntimer1=3000\r\n").arg(QLatin1String(visible)));
        // Reset on each pass, so a pass that does not end the program cannot pass on the previous
        // pass's flag.
        ended = false;
        showAlbum();
        Form3->Labels[32]->click();
        EXPECT_TRUE(ended);
        EXPECT_FALSE(Form13->visible());
        EXPECT_FALSE(Form14->visible());
        EXPECT_FALSE(Form15->visible());
    }
}

TEST_F(MinimizeAndClose, CloseThroughTheEndWindowForItsTime)
{
    startAlbum();
    bool ended = false;
    Form1->onClose = [&](Form::CloseAction&) { ended = true; };
    // Each pair is the stored time and the interval Timer1 must get: "3000" gives 3000, "0" gives
    // 1.
    for (const auto& [time, interval] : {std::pair{"3000", 3000}, {"0", 1}}) {
        SCOPED_TRACE(time);
        writeKeys(QStringLiteral("[form5]\r\nvisible=1\r\ntimer1=%1\r\n").arg(QLatin1String(time)));
        showAlbum();
        // The end window starts hidden and the sprite window shown, so the checks see what the
        // close itself changes.
        Form13->hide();
        Form29->show();
        Form3->SpeedButtons[36]->click();
        EXPECT_FALSE(Form3->visible());
        EXPECT_FALSE(Form2->visible());
        EXPECT_TRUE(Form13->visible());
        EXPECT_TRUE(Form29->visible()) << "the sprite window stays beside the end window";
        EXPECT_TRUE(Form13->Timer1->enabled());
        EXPECT_EQ(Form13->Timer1->interval(), interval) << "a time of 0 still ends the program";
        EXPECT_FALSE(ended);
    }
}

TEST_F(MinimizeAndClose, ClosingTheMainWindowEndsTheProgram)
{
    startAlbum();
    bool ended = false;
    Form1->onClose = [&](Form::CloseAction&) { ended = true; };
    Form3->show();
    // Closing the main window directly reaches Form1's close hook, with no end window in between.
    Form3->closeForm();
    EXPECT_TRUE(ended);
}

}  // namespace
