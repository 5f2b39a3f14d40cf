/*
 * Tests what closing the program with Form1->FormClose stores and starts, for each way the program
 * was started: as designer, as preview, as played album, with a changed display mode, or as
 * picture viewer. Each test prepares sys.dat, the tutorial file or the settings. It then calls
 * start(), FormActivate and, in some tests, Timer1's fire. Next it changes forms as a user would,
 * and finally it closes. Last it reads back the settings values, the folder's text files and the
 * calls recorded by services.
 */
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "startup_fixture.h"
#include "viewer/tform37.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Adds close(), which runs FormClose with CloseFree. The viewer test calls it twice to close a
// second time.
class ProgramClose : public StartupTest {
protected:
    void close()
    {
        Form::CloseAction action = Form::CloseFree;
        Form1->FormClose(action);
    }
};

TEST_F(ProgramClose, DesignerDockedAtTheTopIsStoredSlidAwayWithThePaletteAndTheTutorial)
{
    // The tutorial starts at step 4, so the close can be shown to keep the step while it adds
    // execute and the tutorial window's place.
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "[tutorial]\r\nstep=4\r\n");
    start();
    // Running FormActivate and one Timer1 tick by hand finishes the start-up, so the close sees a
    // fully started designer.
    Form1->FormActivate();
    Form1->Timer1->fire();
    // A top of -5 is docked at the top, and the close stores it as -63, slid away. The left of 222
    // is stored unchanged.
    Form6->setTop(-5);
    Form6->setLeft(222);
    // A caption of one space must come back as one space, untrimmed.
    Form7->SpeedButton3->setCaption(" ");
    // Form49 is shown and moved, so its place 30,40 must appear as left= and top= in tutorial.ini.
    Form49->showForm();
    Form49->moveTo(30, 40);
    close();

    EXPECT_EQ(value(settingsvalue::Form6Top), -63);
    EXPECT_EQ(value(settingsvalue::Form6Left), 222);
    EXPECT_EQ(text(settingsvalue::Form7SpeedButton3), " ");
    const QString tutorial = folder.readText("\\DATA\\tutorial\\tutorial.ini");
    EXPECT_TRUE(tutorial.contains("execute=1")) << tutorial.toStdString();
    EXPECT_TRUE(tutorial.contains("step=4"));
    EXPECT_TRUE(tutorial.contains("left=30"));
    EXPECT_TRUE(tutorial.contains("top=40"));
    // Closing the designer itself starts nothing and plays nothing.
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
    // No Skins and no Form3Top are stored; the played album test below is where these are written.
    EXPECT_FALSE(value(settingsvalue::Skins));
    EXPECT_FALSE(value(settingsvalue::Form3Top));
}

TEST_F(ProgramClose, PreviewRunGivesTheWorkingFileBackToTheDesignerAndStartsIt)
{
    // keep=true with tryrun=true makes this a preview. The close must set keep and tryrun to false
    // and start the designer once.
    writeSysDat("[sys]\r\nkeep=true\r\ntryrun=true\r\nnewtryrun=false\r\n[form1]\r\nvisible=0\r\n");
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "[tutorial]\r\nexecute=1\r\n");
    start();
    Form1->FormActivate();
    Form1->Timer1->fire();
    close();

    const QString sys = folder.readText("\\sys.dat");
    EXPECT_TRUE(sys.contains("keep=false")) << sys.toStdString();
    // The leading line break makes this match the tryrun line itself and not newtryrun.
    EXPECT_TRUE(sys.contains("\r\ntryrun=false"));
    EXPECT_TRUE(sys.contains("newtryrun=false"));
    const auto starts = services->callsOf("startProgram");
    ASSERT_EQ(starts.size(), 1);
    // The program folder holds no program here, as an installed program's user folder does not: the
    // designer is started by the command that started this instance, on the program folder.
    EXPECT_EQ(starts.first().args.value(0), QCoreApplication::applicationFilePath());
    EXPECT_EQ(QDir::fromNativeSeparators(starts.first().args.value(1)), QDir::fromNativeSeparators(folder.path()));
    // The preview leaves the tutorial's "execute" as the designer stored it.
    EXPECT_TRUE(folder.readText("\\DATA\\tutorial\\tutorial.ini").contains("execute=1"));
}

TEST_F(ProgramClose, PlayedAlbumRemembersItsPlaceItsSwitchesAndItsInterface)
{
    // For each switch, the [music], [wav], [lines] and [ende] caption is compared with the
    // button's caption at the close. An equal caption is stored as 0 and any other as 1. Wav's
    // "提示开" equals its caption and gives 0, while Ende's empty caption differs and gives 1.
    writeSysDat(
        "[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n[form25]\r\ncheckbox3=0\r\ncheckbox4=1\r\n"
        "[music]\r\ncaption=音乐开\r\ncaption2=音乐关\r\n[wav]\r\ncaption=提示开\r\n"
        "[lines]\r\ncaption=连接开\r\n[ende]\r\ncaption=激活开\r\n");
    // Skins 4 is stored beforehand, and checkbox3=0 in the album's file makes the close write 0
    // over it.
    setValue(settingsvalue::Skins, 4);
    start();
    Form1->FormActivate();
    Form1->Timer1->fire();
    Form3->moveTo(123, 45);
    Form15->SpeedButton37->setCaption("音乐关");  // the user switched the music off
    Form15->SpeedButton38->setCaption("提示开");
    Form15->SpeedButton39->setCaption("连接开");
    Form15->SpeedButton40->setCaption("");
    close();

    EXPECT_EQ(value(settingsvalue::Skins), 0);
    EXPECT_EQ(value(settingsvalue::Form3Left), 123);
    EXPECT_EQ(value(settingsvalue::Form3Top), 45);
    EXPECT_EQ(value(settingsvalue::Music), 1);
    EXPECT_EQ(value(settingsvalue::Wav), 0);
    EXPECT_EQ(value(settingsvalue::Lines), 0);
    EXPECT_EQ(value(settingsvalue::Ende), 1);
    EXPECT_TRUE(services->callsOf("startProgram").isEmpty());
}

TEST_F(ProgramClose, AlbumKeepsTheInterfaceInUseUnlessItsOwnFileSaysOtherwise)
{
    // "checkbox3" is read from the album's own "\sys.dat", missing counting as on.
    writeSysDat("[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n");
    setValue(settingsvalue::Skins, 4);
    start();
    Form1->FormActivate();
    close();
    // With checkbox3 missing, Skins keeps its 4, and no Form3Top is written.
    EXPECT_EQ(value(settingsvalue::Skins), 4);
    EXPECT_FALSE(value(settingsvalue::Form3Top));
}

TEST_F(ProgramClose, DisplayModeChangedAtStartIsRestoredAtClose)
{
    // part=2 asks for a display mode. The screen before the change, 1024 x 768, is stored, and the
    // change goes to 800 x 600.
    writeSysDat("[sys]\r\nkeep=false\r\n[forms]\r\npart=2\r\n");
    start();
    Form1->FormActivate();
    // Stored before the change although no "Skins" exists.
    EXPECT_EQ(value(settingsvalue::PartWidth), 1024);
    EXPECT_EQ(value(settingsvalue::PartHeight), 768);
    const auto changes = services->callsOf("changeDisplayMode");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().args, (QStringList{"800", "600"}));
    EXPECT_EQ(shared().ScreenWidth, 800);
    // Image7 is placed for the new 800 x 600 screen, at 80,60.
    EXPECT_EQ(Form1->Image7->pos(), QPoint(80, 60));

    // Activated again while the splash shows: the changed size does not replace the stored one.
    Form1->FormActivate();
    EXPECT_EQ(value(settingsvalue::PartWidth), 1024);

    close();
    // The close adds a second changeDisplayMode call that goes back to the stored 1024 x 768.
    const auto restores = services->callsOf("changeDisplayMode");
    ASSERT_EQ(restores.size(), 2);
    EXPECT_EQ(restores.last().args, (QStringList{"1024", "768"}));
}

TEST_F(ProgramClose, DisplayModeThatCannotBeSetIsSaidAndNothingChanges)
{
    // part=1 asks for 640 x 480. The queued false makes that change fail, so one message names the
    // size and ScreenWidth stays at 1024.
    writeSysDat("[sys]\r\nkeep=false\r\n[forms]\r\npart=1\r\n");
    services->queueDisplayModeResult(false);
    start();
    Form1->FormActivate();
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("640 x 480"));
    EXPECT_EQ(shared().ScreenWidth, 1024);

    // The display never changed, so the close has nothing to restore.
    services->clear();
    close();
    EXPECT_TRUE(services->callsOf("changeDisplayMode").isEmpty());
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(ProgramClose, WithoutAStoredScreenSizeTheRestoreIsSkippedAndTheCloseCompletes)
{
    // With newtryrun=true, the close starts the program once and writes newtryrun=false. The test
    // then shows that this still happens with no stored size.
    writeSysDat("[sys]\r\nkeep=true\r\nnewtryrun=true\r\n[forms]\r\npart=2\r\n[form1]\r\nvisible=0\r\n");
    start();
    Form1->FormActivate();
    // The stored width and height are deleted from the settings key after start-up, so the close
    // has no size to go back to.
    Registry registry;
    ASSERT_TRUE(registry.openKey(QString::fromLatin1(kSettingsKey), false));
    registry.deleteValue(settingsvalue::PartWidth);
    registry.deleteValue(settingsvalue::PartHeight);
    services->clear();
    services->setScreenSize({800, 600});

    close();
    EXPECT_TRUE(services->callsOf("changeDisplayMode").isEmpty());
    EXPECT_EQ(services->callsOf("startProgram").size(), 1);
    EXPECT_TRUE(folder.readText("\\sys.dat").contains("newtryrun=false"));
}

TEST_F(ProgramClose, SettingsThatCannotBeOpenedAreSkippedAndThePreviewStillEnds)
{
    writeSysDat("[sys]\r\nkeep=true\r\nnewtryrun=true\r\n[form1]\r\nvisible=0\r\n[form25]\r\ncheckbox3=0\r\n");
    start();
    Form1->FormActivate();
    // A folder where the settings file must be makes the key impossible to open.
    const QString store = Registry::storeFile();
    QFile::remove(store);
    QDir().mkpath(store);
    close();
    // The close raises no error and still ends the preview: keep becomes false and the program is
    // started once.
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(folder.readText("\\sys.dat").contains("keep=false"));
    EXPECT_EQ(services->callsOf("startProgram").size(), 1);
}

TEST_F(ProgramClose, ViewerStoresItsSongOnlyWithTheMusicOnAndNothingOfTheDesignerOrAnAlbum)
{
    // The designer's and the palette's places are stored first, so the viewer's close can be shown
    // to leave them alone.
    setValue(settingsvalue::Form6Top, 300);
    setValue(settingsvalue::Form6Left, 400);
    setText(settingsvalue::Form7SpeedButton3, " ");
    // A picture path as the argument starts the viewer instead of the designer.
    start({folder.filePath("holiday.jpg")});
    Form1->FormActivate();
    // With XP_CheckBox1 unchecked, the first close stores no Svk2. Once it is checked, the second
    // close stores the song index 7.
    shared().SongIndex = 7;
    close();
    EXPECT_FALSE(value(settingsvalue::Svk2));
    // A viewer start places neither the designer nor the palette: their places stay stored.
    EXPECT_EQ(value(settingsvalue::Form6Top), 300);
    EXPECT_EQ(value(settingsvalue::Form6Left), 400);
    EXPECT_EQ(text(settingsvalue::Form7SpeedButton3), " ");
    EXPECT_FALSE(folder.exists("\\DATA\\tutorial\\tutorial.ini"));

    Form37->XP_CheckBox1->setChecked(true);
    close();
    EXPECT_EQ(value(settingsvalue::Svk2), 7);
}

}  // namespace
