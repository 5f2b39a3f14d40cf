#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/timer.h"

// The start-up window "启动窗体": the program's main window. It holds the folder fields every
// other window uses to find files, shows the designer splash or the album's start-up picture,
// video or web page, and decides the mode.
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
    Timer* Timer1;

    void FormCreate();
    void FormDestroy();
    // The interface loader: applies the current interface file to the main window, the album
    // windows and the sprite window.
    void Button1Click();
    // Adds and removes the notification-area icon; each returns whether the desktop took it.
    bool AddTrayIcon();
    bool RemoveTrayIcon();
    // The tray icon's left-button press.
    void TrayIconClick();
};

extern TForm1* Form1;

// True when the last creation of the start-up window could not make the working interface file
// and the program must end.
bool startupCreationFailed();

// The Windows-version text; empty on every system this program runs on now.
QString WindowsVersionText();
