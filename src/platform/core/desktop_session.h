#pragma once

#include <QString>
#include <QStringList>

// What the desktop session says about itself, read before the toolkit picks its platform.
struct SessionVariables {
    QString qpaPlatform;     // QT_QPA_PLATFORM
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString display;         // DISPLAY
    QString sessionType;     // XDG_SESSION_TYPE
    QStringList arguments;   // the command line, without the program's own name
};

// The toolkit platform the program runs on. The program places its windows at exact screen
// positions, shapes them and holds the pointer; a Wayland client may do none of that, so on a
// Wayland session that also offers X the program runs as an X client. A platform the user chose
// is kept.
struct PlatformChoice {
    QString platform;                 // empty: the toolkit's own choice
    bool windowControlLost = false;   // the program will run as a Wayland client
};

SessionVariables currentSessionVariables(int argc, char* argv[]);
PlatformChoice choosePlatform(const SessionVariables& session);

// Said once at start when windowControlLost is set.
QString windowControlLostMessage();
