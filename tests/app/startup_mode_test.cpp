#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/core/platform_error.h"
#include "startup_fixture.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform39.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using StartupMode = StartupTest;

TEST_F(StartupMode, NewUserInAnEmptyFolderGetsTheDesignerWithItsWindows)
{
    start();
    Form1->FormActivate();

    // The designer's defaults, the palette pinned, the viewer's music counted as playing.
    EXPECT_EQ(Form6->top(), 50);
    EXPECT_EQ(Form6->left(), 188);
    EXPECT_EQ(Form7->SpeedButton3->caption(), "");
    EXPECT_EQ(Form7->left(), -10);
    EXPECT_EQ(Form7->top(), 0);
    EXPECT_EQ(Form7->width(), 105);
    EXPECT_EQ(Form7->SpeedButton3->glyph().image(), Form7->Image7->picture().image());
    EXPECT_EQ(Form39->FlatSpeedButton7->caption(), "||");
    EXPECT_EQ(shared().SongIndex, -1);
    EXPECT_EQ(shared().CurrentInterfacePath, folder.path() + "\\sys.dat");

    // The splash: the ground shown, the steps started, the window ended after at most 18 s.
    EXPECT_TRUE(Form1->Image7->visible());
    EXPECT_FALSE(Form1->Image1->visible());
    EXPECT_TRUE(Form1->Timers[2]->enabled());
    EXPECT_EQ(Form1->Timer1->interval(), 18000);
    EXPECT_TRUE(Form1->Timer1->enabled());
    EXPECT_NE(Form14->formStyle(), Form::StayOnTop);
    // Inside the designer the viewer only shows pictures.
    EXPECT_FALSE(Form27->N29->itemVisible());
    EXPECT_FALSE(Form27->N30->itemVisible());

    Form1->Timer1->fire();
    EXPECT_FALSE(Form1->visible());
    EXPECT_FALSE(Form1->Timer1->enabled());
    EXPECT_TRUE(Form2->visible());
    EXPECT_FALSE(Form2->enabled());
    EXPECT_TRUE(Form7->visible());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form3->visible());
    EXPECT_FALSE(Form49->visible());
    EXPECT_EQ(Form1->geometry(), Form3->geometry());
}

TEST_F(StartupMode, StoredPlacesOfTheDesignerAndThePaletteAreTakenBack)
{
    setValue(settingsvalue::Form6Top, -63);  // closed while docked at the top edge
    setValue(settingsvalue::Form6Left, 300);
    setText(settingsvalue::Form7SpeedButton3, " ");
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form6->top(), 0);
    EXPECT_EQ(Form6->left(), 300);
    EXPECT_EQ(Form7->SpeedButton3->caption(), " ");
    EXPECT_EQ(Form7->left(), -103);
    EXPECT_EQ(Form7->SpeedButton3->glyph().image(), Form7->Image6->picture().image());
}

struct SkinCase {
    const char* name;
    const char* sys;           // the program folder's "\sys.dat"
    std::optional<int> skins;  // registry "Skins"
    bool skinFileExists;
    const char* expectedFile;  // the current interface file, behind the program folder
};

class SkinChoice : public StartupTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinChoice, PlaysTheInterfaceTheRegistryNamesWhenItExists)
{
    const SkinCase& c = GetParam();
    writeSysDat(QString::fromLatin1(c.sys));
    if (c.skinFileExists) {
        folder.writeText("\\skins\\skin3.dat", "[sys]\r\nkeep=true\r\n");
        folder.writeText("\\skins\\skin6.dat", "[sys]\r\nkeep=true\r\n");
    }
    if (c.skins)
        setValue(settingsvalue::Skins, *c.skins);
    start();
    Form1->FormActivate();
    EXPECT_EQ(shared().CurrentInterfacePath, folder.path() + QString::fromLatin1(c.expectedFile));
    EXPECT_EQ(Form1->Edit2->text(), QString::fromLatin1(c.expectedFile));
}

const char* const albumWithSkins =
    "[sys]\r\nkeep=true\r\n[shell]\r\nskins3=\\skins\\skin3.dat\r\nskins6=\\skins\\skin6.dat\r\n";
const char* const designWithSkins = "[sys]\r\nkeep=false\r\n[shell]\r\nskins3=\\skins\\skin3.dat\r\n";
const char* const previewWithSkins = "[sys]\r\nkeep=true\r\ntryrun=true\r\n[shell]\r\nskins3=\\skins\\skin3.dat\r\n";

INSTANTIATE_TEST_SUITE_P(StartupMode, SkinChoice,
                         ::testing::Values(SkinCase{"NoRegistryValue", albumWithSkins, std::nullopt, true, "\\sys.dat"},
                                           SkinCase{"Skin3Exists", albumWithSkins, 3, true, "\\skins\\skin3.dat"},
                                           SkinCase{"Skin6Exists", albumWithSkins, 6, true, "\\skins\\skin6.dat"},
                                           SkinCase{"Skin3Missing", albumWithSkins, 3, false, "\\sys.dat"},
                                           SkinCase{"SkinsOutOfRange", albumWithSkins, 9, true, "\\sys.dat"},
                                           SkinCase{"SkinWithoutShellEntry", albumWithSkins, 2, true, "\\sys.dat"},
                                           SkinCase{"DesignChoosesNoSkin", designWithSkins, 3, true, "\\sys.dat"},
                                           SkinCase{"PreviewChoosesNoSkin", previewWithSkins, 3, true, "\\sys.dat"}),
                         [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

// Every "keep" but exactly "true" is design mode, for the whole start alike: the splash, the
// designer's windows at its end, the main window's place from [form3] and no stay-on-top album
// windows.
class KeepOtherThanTrue : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeepOtherThanTrue, StartsTheDesigner)
{
    const QString keep = GetParam() ? QStringLiteral("[sys]\r\nkeep=%1\r\n").arg(QLatin1String(GetParam())) : QString();
    writeSysDat(keep + "[form1]\r\nvisible=0\r\n[form25]\r\ncheckbox4=1\r\n"
                       "[form3]\r\nalign=alnone\r\ntop=70\r\nleft=90\r\nheight=300\r\nwidth=400\r\n");
    setValue(settingsvalue::Form3Left, 500);
    setValue(settingsvalue::Form3Top, 400);
    putToolsAside();
    start();
    Form1->FormActivate();
    EXPECT_TRUE(Form1->Image7->visible());
    EXPECT_EQ(Form1->Timer1->interval(), 18000);
    EXPECT_EQ(Form3->geometry(), QRect(90, 70, 400, 300));
    EXPECT_NE(Form14->formStyle(), Form::StayOnTop);

    Form1->Timer1->fire();
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_TRUE(Form2->visible());
    EXPECT_TRUE(Form3->visible());
}

INSTANTIATE_TEST_SUITE_P(StartupMode, KeepOtherThanTrue, ::testing::Values("True", "1", "TRUE", nullptr),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param ? info.param : "Missing") + "_" + std::to_string(info.index);
                         });

TEST_F(StartupMode, PreviewRunTurnsTryrunIntoNewtryrunAndPlaysWithoutTheDesigner)
{
    writeSysDat("[sys]\r\nkeep=true\r\ntryrun=true\r\nnewtryrun=false\r\n[form1]\r\nvisible=0\r\n");
    start();
    Form6->show();
    Form7->show();
    Form1->FormActivate();
    const QString sys = folder.readText("\\sys.dat");
    EXPECT_TRUE(sys.contains("tryrun=false")) << sys.toStdString();
    EXPECT_TRUE(sys.contains("newtryrun=true")) << sys.toStdString();
    EXPECT_TRUE(sys.contains("keep=true"));
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_EQ(Form14->formStyle(), Form::StayOnTop);
    EXPECT_EQ(Form15->formStyle(), Form::StayOnTop);

    // Without a start-up window the main window comes at the first tick.
    EXPECT_EQ(Form1->Timer1->interval(), 1);
    Form1->Timer1->fire();
    EXPECT_TRUE(Form3->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form2->visible());
}

TEST_F(StartupMode, ActivationOfTheShownWindowRunsTheStartAgain)
{
    writeSysDat("[sys]\r\nkeep=true\r\ntryrun=true\r\n[form1]\r\nvisible=0\r\n");
    setValue(settingsvalue::Skins, 3);
    start();
    Form1->show();
    Form1->activateForm();
    EXPECT_EQ(Form1->Timer1->interval(), 1);
    EXPECT_TRUE(folder.readText("\\sys.dat").contains("newtryrun=true"));

    // Back from another window of the program: the whole start runs again, and a preview run
    // still chooses no skin.
    Form1->Timer1->setInterval(5000);
    Form3->show();
    Form3->activateForm();
    Form1->activateForm();
    EXPECT_EQ(Form1->Timer1->interval(), 1);
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
}

// A settings store that can be read but never written, whoever runs the test (the super-user
// too): it lies so deep in folders that the temporary file of a write, a few characters longer
// than its path, passes the system's limit of 4095 bytes. Holds the current settings.
QString unwritableCopyOfTheStore(const QTemporaryDir& dir)
{
    const QString name = QStringLiteral("/registry");
    const int length = 4090;
    QString folder = dir.path();
    while (length - name.size() - folder.size() > 202)
        folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    folder += QLatin1Char('/') + QString(length - name.size() - folder.size() - 1, QLatin1Char('e'));
    QDir().mkpath(folder);
    QFile source(Registry::storeFile());
    QFile copy(folder + name);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) < 0)
        return {};
    return copy.fileName();
}

// Both writes of the size to restore fail: the failure is told once, and the start goes on to
// the display mode and the interface loader.
TEST_F(StartupMode, SettingsThatCannotBeWrittenAreToldOnceAndTheStartGoesOn)
{
    writeSysDat("[sys]\r\nkeep=false\r\n[forms]\r\npart=2\r\n[sbutton1]\r\nvisible=true\r\n");
    setValue(settingsvalue::Skins, 0);
    QTemporaryDir dir;
    const QString store = unwritableCopyOfTheStore(dir);
    ASSERT_EQ(store.size(), 4090);
    Registry::setStoreFile(store);
    ASSERT_THROW(SettingsKey().writeInteger(settingsvalue::PartWidth, 1), PlatformError);
    start();
    Form1->FormActivate();

    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(services->callsOf("changeDisplayMode").size(), 1);
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible()) << "the loader ran";
    EXPECT_TRUE(Form1->Timers[2]->enabled());
    EXPECT_FALSE(value(settingsvalue::PartWidth));
}

struct GeometryCase {
    const char* name;
    const char* sys;
    QRect expected;
};

class MainWindowGeometry : public StartupTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(MainWindowGeometry, FollowsTheAlignmentTheModeAndTheRememberedPlace)
{
    writeSysDat(QString::fromLatin1(GetParam().sys));
    setValue(settingsvalue::Form3Left, 77);
    setValue(settingsvalue::Form3Top, 66);
    putToolsAside();
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form3->geometry(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    StartupMode, MainWindowGeometry,
    ::testing::Values(
        // Designed: the section's geometry, whatever is remembered.
        GeometryCase{"Design",
                     "[sys]\r\nkeep=false\r\n[form3]\r\nalign=alnone\r\ntop=10\r\nleft=20\r\nheight=300\r\n"
                     "width=400\r\n[form25]\r\ncheckbox4=1\r\n",
                     QRect(20, 10, 400, 300)},
        // Played with the place remembered: the registry's place and the section's size.
        GeometryCase{"PlayRemembered",
                     "[sys]\r\nkeep=true\r\n[form3]\r\nalign=alnone\r\ntop=10\r\nleft=20\r\nheight=300\r\n"
                     "width=400\r\n[form25]\r\ncheckbox4=1\r\n[form1]\r\nvisible=0\r\n",
                     QRect(77, 66, 400, 300)},
        // Without "keep" the file is designed, this step too.
        GeometryCase{"NoKeepDesigned", "[form3]\r\nalign=alnone\r\n[form25]\r\ncheckbox4=1\r\n",
                     QRect(80, 60, 640, 480)},
        // Played without remembering: the section with its defaults.
        GeometryCase{"PlayDefaults", "[sys]\r\nkeep=true\r\n[form3]\r\nalign=alnone\r\n[form1]\r\nvisible=0\r\n",
                     QRect(80, 60, 640, 480)}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// A place remembered on a larger screen must not leave the borderless main window, and its close
// element, off a smaller one; a place that fits is taken as it was.
TEST_F(StartupMode, RememberedPlaceOffASmallerScreenIsBroughtBackOntoIt)
{
    struct Case {
        QPoint remembered;
        QPoint expected;
    };
    const Case cases[] = {
        {{77, 66}, {77, 66}},
        {{600, 500}, {154, 114}},  // 800 - 646, 600 - 486
        {{-300, -40}, {0, 0}},
    };
    for (const char* align : {"alnone", "auto"}) {
        for (const Case& c : cases) {
            writeSysDat(QStringLiteral("[sys]\r\nkeep=true\r\n[form1]\r\nvisible=0\r\n[form25]\r\ncheckbox4=1\r\n"
                                       "[form3]\r\nheight=486\r\nwidth=646\r\nalign=")
                        + QLatin1String(align));
            setValue(settingsvalue::Form3Left, c.remembered.x());
            setValue(settingsvalue::Form3Top, c.remembered.y());
            services->setScreenSize({800, 600});
            start();
            Form1->FormActivate();
            EXPECT_EQ(Form3->geometry(), QRect(c.expected, QSize(646, 486))) << align << " " << c.remembered.x();
            AppTest::TearDown();
            AppTest::SetUp();
        }
    }
}

TEST_F(StartupMode, ViewerModeShowsTheViewerAndRestoresItsMusic)
{
    const QString music = folder.filePath("music");
    QDir().mkpath(music);
    setValue(settingsvalue::Svk2, 4);
    setValue(settingsvalue::Song2, 1);
    setText(settingsvalue::Song, music);
    start({folder.filePath("holiday.jpg")});
    Form1->FormActivate();

    EXPECT_TRUE(Form27->visible());
    EXPECT_TRUE(Form27->N29->itemVisible());
    EXPECT_EQ(shared().SongIndex, 4);
    EXPECT_TRUE(Form37->XP_CheckBox1->checked());
    EXPECT_TRUE(Form37->FileListBox1->isEnabled());
    EXPECT_EQ(Form37->FileListBox1->directory(), music);
    EXPECT_TRUE(Form37->Timer1->enabled());
    EXPECT_FALSE(shared().CurrentInterfaceIni);
    EXPECT_FALSE(Form6->visible());

    // Its start-up window only waits: the tick switches the timer off and does nothing else.
    Form1->Timer1->fire();
    EXPECT_FALSE(Form1->Timer1->enabled());
    EXPECT_FALSE(Form3->visible());
}

TEST_F(StartupMode, ViewerMusicStaysStoppedWhenTheBarSaysStopped)
{
    const QString music = folder.filePath("music");
    QDir().mkpath(music);
    setValue(settingsvalue::Song2, 1);
    setText(settingsvalue::Song, music);
    setValue(settingsvalue::Play, 0);
    start({folder.filePath("holiday.jpg")});
    Form1->FormActivate();
    EXPECT_EQ(Form39->FlatSpeedButton7->caption(), "|>");
    EXPECT_TRUE(Form37->FileListBox1->isEnabled());
    EXPECT_FALSE(Form37->Timer1->enabled());
}

TEST_F(StartupMode, ViewerMusicDoesNotStartOutsideTheViewer)
{
    const QString music = folder.filePath("music");
    QDir().mkpath(music);
    setValue(settingsvalue::Song2, 1);
    setText(settingsvalue::Song, music);
    start();
    Form1->FormActivate();
    EXPECT_EQ(Form39->FlatSpeedButton7->caption(), "||");
    EXPECT_EQ(Form37->FileListBox1->directory(), music);
    EXPECT_FALSE(Form37->Timer1->enabled());
}

}  // namespace
