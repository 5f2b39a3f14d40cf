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
    QString platform;                // empty: the toolkit's own choice
    bool windowControlLost = false;  // the program will run as a Wayland client
};

// The arguments of a command line after the program's own name, as the bytes given: a picture's
// name need not be UTF-8 (file_name_bytes.h).
QStringList commandLineArguments(int argc, char* const argv[]);

SessionVariables currentSessionVariables(int argc, char* argv[]);
PlatformChoice choosePlatform(const SessionVariables& session);
// The toolkit options that give it the chosen platform, for its command line after the program's
// name: the environment, which every thread reads and the programs the album opens inherit, keeps
// the session's own choice.
QStringList platformOptions(const PlatformChoice& choice);

// Where the session's message bus is said to be.
struct SessionBus {
    QString address;        // DBUS_SESSION_BUS_ADDRESS
    QString runtimeFolder;  // XDG_RUNTIME_DIR
};
SessionBus currentSessionBus();

// The session bus address the program is to use, empty for the session's own. The toolkit's
// accessibility bridge asks for the session bus when the first window shows; without a bus, the
// bus library starts a bus daemon of its own and waits for it, which costs a start tens of
// milliseconds and leaves a daemon behind for nothing (no accessibility bus can be on it). The
// bus's standard place, which is known to be empty, makes that ask fail at once. The address is
// set before any thread starts and kept: the programs the album opens look for a bus at that
// place too, where the session would have put one, and launch none of their own either.
// busSocketExists: whether the standard place holds a socket.
QString startSessionBusAddress(const SessionBus& bus, bool busSocketExists);
// The standard place of the session bus: the runtime folder's "bus".
QString standardSessionBusPath(const SessionBus& bus);

// Said once at start when windowControlLost is set.
QString windowControlLostMessage();
