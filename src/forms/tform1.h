#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/media_player.h"
#include "platform/controls/panel.h"
#include "platform/controls/timer.h"
#include "platform/controls/web_view.h"

#include <array>

class IniFile;

// The start-up window "启动窗体": the program's main window. It holds the folder fields every
// other window uses to find files, decides the mode at its activation, shows the designer splash
// or the album's start-up picture, video or web page, and hands over to the windows of the mode
// when its Timer1 ends it. Closing it ends the program.
class TForm1 : public Form {
public:
    TForm1();
    ~TForm1() override;

    // Folder fields (texts): Edit1 the base folder of stored paths (empty for a CD album),
    // Edit2 the current interface file's name, Edit3 the Windows-version text, Edit4 the
    // program folder, Edit5 the command-line argument.
    Edit* Edit1;
    Edit* Edit2;
    Edit* Edit3;
    Edit* Edit4;
    Edit* Edit5;
    // Templates saved as a new interface file: Memo1 for a hard-disk album, Memo2 for a CD album.
    Memo* Memo1;
    Memo* Memo2;

    // Images[1] is the album's start-up picture (the whole client area, centred); Images[7] the
    // designer splash's ground and Images[2] .. Images[6], Images[8] .. Images[12] the pictures
    // shown over it one after another. Index = the picture's number; index 0 is unused.
    std::array<Image*, 13> Images{};
    Image* Image1;
    Image* Image7;
    Panel* Panel1;  // the start-up video's surface
    MediaPlayer* MediaPlayer1;
    WebView* WebBrowser1;

    // Timer1 ends the start-up window; Timer2 .. Timer12 are the splash steps. Timers[n] is
    // Timern; index 0 is unused.
    std::array<Timer*, 13> Timers{};
    Timer* Timer1;

    void FormCreate();
    void FormDestroy();
    // Runs at every activation of the window: chooses the mode and prepares its windows.
    void FormActivate();
    // Stores what the next run needs, restores the display and ends a preview run.
    void FormClose(CloseAction& action);
    // The interface loader: applies the current interface file to the main window, the album
    // windows and the sprite window.
    void Button1Click();
    // Adds and removes the notification-area icon; each returns whether the desktop took it.
    bool AddTrayIcon();
    bool RemoveTrayIcon();
    // The tray icon's left-button press.
    void TrayIconClick();
    // Hides the album's windows, leaving only the tray icon, and records in the main window's
    // hidden buttons which of them come back at the next press on the icon.
    void HideAlbumToTray();
    // True while the album's icon is in the notification area.
    bool TrayIconShown() const { return trayIconShown_; }

    // The end of the start-up window.
    void Timer1Timer();
    // A splash step: the tick of Timer2 .. Timer12.
    void SplashTimerTimer(int timer);
    // A mouse-up on any of the twelve pictures.
    void ImageMouseUp();
    // The start-up video has played to its end.
    void MediaPlayer1Notify();

private:
    // The activation, and its steps.
    void prepareStart();
    void restoreViewerMusic();
    void chooseSkin();
    void openCurrentInterface();
    void prepareDesign();
    void applyDisplayMode();
    void placeSplash();
    void placePaletteAndDesigner();
    void prepareMainWindow();
    void preparePlay();
    void prepareStartupWindow(IniFile& ini);
    void prepareBackdrop(IniFile& ini);
    // The tutorial window as the end of the start-up window prepares it.
    void prepareTutorial();

    bool trayIconShown_ = false;
};

extern TForm1* Form1;

// True when the last creation of the start-up window could not make the working interface file
// and the program must end.
bool startupCreationFailed();

// The Windows-version text; empty on every system this program runs on now.
QString WindowsVersionText();
