/*
 * Tests the choice of the toolkit's windowing platform. choosePlatform takes session variables,
 * apparently ordered as forced platform, Wayland display, X display, session type and arguments,
 * and picks a platform along with whether window control is lost. currentSessionVariables fills
 * those variables from the environment and argv. startSessionBusAddress decides whether a session
 * bus must be started, and platformOptions turns the chosen platform into command-line options.
 */
#include "platform/core/desktop_session.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QList>

#include <optional>

namespace {

// One row: a label, the session as seen, the platform expected to be forced (empty means none),
// and whether window control is expected to be lost.
struct SessionCase {
    const char* name;
    SessionVariables session;
    QString platform;
    bool windowControlLost;
};

}  // namespace

TEST(DesktopSession, ThePlatformFollowsTheSessionAndTheUsersOwnChoice)
{
    const QStringList none;
    // In these rows a Wayland session that has an X display is sent to "xcb". The session type is
    // matched case-insensitively, as "Wayland" shows. Without an X display nothing is forced and
    // control is lost. A choice the user made, whether in the environment or through "-platform"
    // or "--platform", is never overridden. That choice loses control only when it is Wayland, or
    // when a bare "-platform" leaves no display to fall back on.
    const SessionCase cases[] = {
        {"X11 session", {"", "", ":0", "x11", none}, "", false},
        {"no session variables", {"", "", "", "", none}, "", false},
        {"Wayland with XWayland", {"", "wayland-0", ":0", "wayland", none}, "xcb", false},
        {"Wayland display only, with X", {"", "wayland-1", ":1", "", none}, "xcb", false},
        {"session type only, with X", {"", "", ":1", "Wayland", none}, "xcb", false},
        {"Wayland without X", {"", "wayland-0", "", "wayland", none}, "", true},
        {"chosen in the environment", {"offscreen", "wayland-0", ":0", "wayland", none}, "", false},
        {"Wayland chosen in the environment", {"wayland", "wayland-0", ":0", "wayland", none}, "", true},
        {"chosen on the command line", {"", "wayland-0", ":0", "wayland", {"-platform", "wayland-egl"}}, "", true},
        {"double-dash option", {"", "wayland-0", ":0", "wayland", {"--platform", "xcb"}}, "", false},
        {"picture argument only", {"", "wayland-0", ":0", "wayland", {"/home/a/photo.jpg"}}, "xcb", false},
        {"option without a value", {"", "wayland-0", "", "wayland", {"-platform"}}, "", true},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlatformChoice choice = choosePlatform(c.session);
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(choice.windowControlLost, c.windowControlLost);
    }
}

TEST(DesktopSession, TheSessionIsReadFromTheEnvironmentAndTheCommandLine)
{
    const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"};
    // Saves whether each variable was set, not only its value, so unset ones are removed again
    // afterwards.
    QList<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // Surrounding blanks are given on purpose; the check at the end expects them trimmed.
    qputenv("QT_QPA_PLATFORM", " offscreen ");
    qputenv("WAYLAND_DISPLAY", "wayland-9");
    qputenv("DISPLAY", ":7");
    qputenv("XDG_SESSION_TYPE", "wayland");
    char program[] = "morphalux";
    char option[] = "-platform";
    char value[] = "xcb";
    char* argv[] = {program, option, value, nullptr};
    // Passes argc 3 so the terminating null is excluded; the expected arguments also leave out the
    // program name.
    const SessionVariables session = currentSessionVariables(3, argv);
    // Restores the environment before any check, so later tests see it unchanged even when a check
    // fails.
    for (int i = 0; i < 4; ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
    EXPECT_EQ(session.qpaPlatform, "offscreen");
    EXPECT_EQ(session.waylandDisplay, "wayland-9");
    EXPECT_EQ(session.display, ":7");
    EXPECT_EQ(session.sessionType, "wayland");
    EXPECT_EQ(session.arguments, QStringList({"-platform", "xcb"}));
}

TEST(DesktopSession, AStartWithoutASessionBusLaunchesNone)
{
    // An address is expected only when no session gives one, a runtime folder exists and no socket
    // sits there. In that case it is "unix:path=" followed by the folder's "bus" socket.
    const struct {
        const char* name;
        QString address;
        QString runtimeFolder;
        bool socketThere;
        QString startAddress;
    } cases[] = {
        {"no bus anywhere", "", "/run/user/1000", false, "unix:path=/run/user/1000/bus"},
        {"the bus at its standard place", "", "/run/user/1000", true, ""},
        {"an address the session gives", "unix:path=/tmp/dbus-x", "/run/user/1000", false, ""},
        {"no runtime folder", "", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces supply the session's bus address and its runtime folder, and the last
        // argument says whether the bus socket already exists.
        EXPECT_EQ(startSessionBusAddress({c.address, c.runtimeFolder}, c.socketThere), c.startAddress);
    }
}

TEST(DesktopSession, TheChosenPlatformBecomesTheToolkitsCommandLineOption)
{
    EXPECT_EQ(platformOptions({"xcb", false}), QStringList({"-platform", "xcb"}));
    EXPECT_TRUE(platformOptions({"", false}).isEmpty());
    // An empty platform gives no options even when window control is lost.
    EXPECT_TRUE(platformOptions({"", true}).isEmpty());
}
