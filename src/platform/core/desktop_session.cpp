/*
 * Reads the session's environment variables and command line and picks the display platform the
 * toolkit is started with. currentSessionVariables gathers the values, choosePlatform decides, and
 * platformOptions turns the choice into command-line arguments. The session bus functions give the
 * address of a bus to start when the environment names none.
 */
#include "platform/core/desktop_session.h"

#include "platform/core/file_name_bytes.h"

namespace {

QString environmentText(const char* name)
{
    // Trimmed, so a value of blanks alone counts as unset.
    return QString::fromLocal8Bit(qgetenv(name)).trimmed();
}

// The toolkit takes "-platform name" and "--platform name" from the command line.
QString platformArgument(const QStringList& arguments)
{
    // A "-platform" as the last argument, with no name after it, is ignored.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            return arguments[i + 1].trimmed();
    }
    return {};
}

bool isWaylandPlatform(const QString& platform)
{
    return platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

}  // namespace

QStringList commandLineArguments(int argc, char* const argv[])
{
    QStringList arguments;
    // Starts at 1, leaving out the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments << fileNameText(argv[i]);
    return arguments;
}

SessionVariables currentSessionVariables(int argc, char* argv[])
{
    SessionVariables session;
    session.qpaPlatform = environmentText("QT_QPA_PLATFORM");
    session.waylandDisplay = environmentText("WAYLAND_DISPLAY");
    session.display = environmentText("DISPLAY");
    session.sessionType = environmentText("XDG_SESSION_TYPE");
    session.arguments = commandLineArguments(argc, argv);
    return session;
}

PlatformChoice choosePlatform(const SessionVariables& session)
{
    QString chosen = platformArgument(session.arguments);
    if (chosen.isEmpty())
        chosen = session.qpaPlatform;
    // A platform named on the command line, else in QT_QPA_PLATFORM, is left as given: no platform
    // is added, only whether it is Wayland is reported, e.g. "wayland-egl" gives true.
    if (!chosen.isEmpty())
        return {QString(), isWaylandPlatform(chosen)};

    const bool wayland = !session.waylandDisplay.isEmpty()
                         || session.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    if (!wayland)
        return {};
    // A Wayland session that also has DISPLAY (an X server beside it) gets "xcb", the X11
    // platform; without DISPLAY the program stays on Wayland.
    if (!session.display.isEmpty())
        return {QStringLiteral("xcb"), false};
    return {QString(), true};
}

QStringList platformOptions(const PlatformChoice& choice)
{
    if (choice.platform.isEmpty())
        return {};
    return {QStringLiteral("-platform"), choice.platform};
}

SessionBus currentSessionBus()
{
    return {environmentText("DBUS_SESSION_BUS_ADDRESS"), environmentText("XDG_RUNTIME_DIR")};
}

QString standardSessionBusPath(const SessionBus& bus)
{
    if (bus.runtimeFolder.isEmpty())
        return {};
    return bus.runtimeFolder + QStringLiteral("/bus");
}

QString startSessionBusAddress(const SessionBus& bus, bool busSocketExists)
{
    const QString standard = standardSessionBusPath(bus);
    // An address only when none is set, the runtime folder is known and no socket is there yet:
    // "/run/user/1000" gives "unix:path=/run/user/1000/bus".
    if (!bus.address.isEmpty() || standard.isEmpty() || busSocketExists)
        return {};
    return QStringLiteral("unix:path=") + standard;
}

QString windowControlLostMessage()
{
    return QStringLiteral(
        "这个桌面（Wayland，没有 X）不允许程序控制窗体的位置、窗体的形状和鼠标指针："
        "各个窗体可能不在介面文件给定的位置上，异形窗体不能成形，"
        "放大镜也不能把指针留在图片内。");
}
