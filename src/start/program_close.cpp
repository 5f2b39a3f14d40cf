// The close of the start-up window, which ends the program: it stores what the next run needs,
// restores the display mode the start-up changed and finishes a preview run.
#include "designer/program_restart.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "loader/display_mode_change.h"
#include "model/interface_mode.h"
#include "model/settings_key.h"
#include "start/startup_reports.h"
#include "viewer/tform37.h"

#include "platform/core/write_refusal.h"
#include "platform/handler_guard.h"

namespace {

const QString kSys = QStringLiteral("sys");
const QString kFalse = QStringLiteral("false");

void storeDesignerAndPalette()
{
    SettingsKey key;
    const int top = Form6->top();
    key.writeInteger(settingsvalue::Form6Top,
                     top == settingsdefault::DockedDesignerTop ? settingsdefault::StoredDockedDesignerTop : top);
    key.writeInteger(settingsvalue::Form6Left, Form6->left());
    key.writeText(settingsvalue::Form7SpeedButton3, Form7->SpeedButton3->caption());
}

void storeTutorial()
{
    const SharedVariables& v = shared();
    IniFile& tutorial = openedIni(v.TutorialIni);
    const QString section = QStringLiteral("tutorial");
    if (openedIni(v.StartupSysIni).readString(kSys, QStringLiteral("newtryrun"), kFalse) == kFalse)
        tutorial.writeInteger(section, QStringLiteral("execute"), Form49->visible() ? 1 : 0);
    tutorial.writeInteger(section, QStringLiteral("step"), v.TutorialStep);
    tutorial.writeInteger(section, QStringLiteral("left"), Form49->left());
    tutorial.writeInteger(section, QStringLiteral("top"), Form49->top());
}

// The display this run changed, at the start or from the full-screen settings, gets back the size
// kept before the change.
void restoreDisplayMode()
{
    if (!shared().DisplayModeChanged)
        return;
    SettingsKey key;
    const auto width = key.integer(settingsvalue::PartWidth);
    const auto height = key.integer(settingsvalue::PartHeight);
    if (width && height && !ChangeDisplayMode(*width, *height))
        startupReports().message(displayModeFailure(*width, *height));
}

// A played album remembers the interface in use, and with [form25] "checkbox4" its main
// window's place and the switches of its system-settings window.
void storeAlbumSettings(const IniFile& current)
{
    const SharedVariables& v = shared();
    const QString form25 = QStringLiteral("form25");
    SettingsKey key;
    if (!openedIni(v.StartupSysIni).readBool(form25, QStringLiteral("checkbox3"), true))
        key.writeInteger(settingsvalue::Skins, 0);
    if (!current.readBool(form25, QStringLiteral("checkbox4"), false))
        return;
    key.writeInteger(settingsvalue::Form3Top, Form3->top());
    key.writeInteger(settingsvalue::Form3Left, Form3->left());
    const std::pair<QLatin1String, SpeedButton*> switches[] = {{settingsvalue::Music, Form15->SpeedButton37},
                                                               {settingsvalue::Wav, Form15->SpeedButton38},
                                                               {settingsvalue::Lines, Form15->SpeedButton39},
                                                               {settingsvalue::Ende, Form15->SpeedButton40}};
    for (const auto& [name, button] : switches) {
        const QString caption = current.readString(name, QStringLiteral("caption"), QString());
        key.writeInteger(name, button->caption() != caption ? 1 : 0);
    }
}

// The preview instance hands the working interface file back to the designer and starts it.
void endPreviewRun()
{
    IniFile& sys = openedIni(shared().StartupSysIni);
    if (sys.readString(kSys, QStringLiteral("newtryrun"), kFalse) != QLatin1String("true"))
        return;
    sys.writeString(kSys, QStringLiteral("keep"), kFalse);
    sys.writeString(kSys, QStringLiteral("tryrun"), kFalse);
    sys.writeString(kSys, QStringLiteral("newtryrun"), kFalse);
    startOwnExecutable();
}

}  // namespace

// Each step runs on its own: one that fails is reported and the others still run, so that a
// registry that cannot be written never keeps a preview run from giving the designer back.
void TForm1::FormClose(CloseAction&)
{
    const SharedVariables& v = shared();
    // A viewer start places neither the designer nor the palette: what they show then is no
    // place of the user's, and storing it would lose the one the designer had.
    if (!Edit5->text().isEmpty()) {
        if (Form37->XP_CheckBox1->checked()) {
            runGuarded([&] {
                SettingsKey key;
                key.writeInteger(settingsvalue::Svk2, v.SongIndex);
            });
        }
        return;
    }

    runGuarded(storeDesignerAndPalette);
    // The tutorial's state is a convenience: a failure to write it is passed over in silence,
    // but a link in its place is named, as every write refused for one is.
    try {
        storeTutorial();
    } catch (const WriteRefused& refused) {
        startupReports().errorOnce(refused.message());
    } catch (...) {
    }
    runGuarded(restoreDisplayMode);
    // Without an interface opened (the start-up never ran) there is no played album.
    if (const IniFile* current = v.CurrentInterfaceIni.get()) {
        if (playsInterface(*current))
            runGuarded([current] { storeAlbumSettings(*current); });
    }
    runGuarded(endPreviewRun);
    startupReports().tell();
}
