#include "forms/program_environment.h"
#include "forms/tform1.h"
#include "platform/core/carried_toolkit.h"
#include "platform/core/desktop_session.h"
#include "platform/core/launch_handover.h"
#include "platform/services.h"
#include "platform/toolkit_start.h"
#include "platform/toolkit_translation.h"
#include "start/all_forms.h"
#include "start/command_line.h"
#include "start/program_place.h"
#include "viewer/start_picture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Whether the toolkit will be an X client: the platform chosen is X's, or none is chosen, by the
// program, the user or the command line, and the session is no Wayland session.
bool toolkitOnX(const SessionVariables& session, const PlatformChoice& platform)
{
    if (platform.platform == QLatin1String("xcb"))
        return true;
    return platform.platform.isEmpty() && !platform.windowControlLost && session.qpaPlatform.isEmpty()
           && !session.arguments.contains(QLatin1String("-platform")) && session.waylandDisplay.isEmpty()
           && !session.display.isEmpty();
}

}  // namespace

int main(int argc, char* argv[])
{
    takeLauncherHandover();
    const SessionVariables session = currentSessionVariables(argc, argv);
    // The help and the version need no display and show no window.
    switch (commandLineRequest(session.arguments)) {
    case CommandLineRequest::Help:
        std::fputs(commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(commandLineVersion().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Start:
        break;
    }
    const PlatformChoice platform = choosePlatform(session);
    // The environment changes here, before any thread starts that could read it.
    const SessionBus bus = currentSessionBus();
    const QString busAddress = startSessionBusAddress(bus, QFileInfo::exists(standardSessionBusPath(bus)));
    if (!busAddress.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toLocal8Bit());
    // A viewer start's picture decodes from the first moment, while the toolkit starts and the
    // windows are made, and shows as soon as it is decoded; as an X client only.
    if (!platform.windowControlLost && !session.arguments.isEmpty())
        beginEarlyStartFrame(session.arguments, qgetenv("DISPLAY"), toolkitOnX(session, platform));

    // The toolkit takes the chosen platform from its command line, which it keeps as given.
    QList<QByteArray> options;
    for (const QString& option : platformOptions(platform))
        options << option.toLocal8Bit();
    std::vector<char*> toolkitArgv(argv, argv + argc);
    for (qsizetype i = 0; i < options.size(); ++i)
        toolkitArgv.insert(toolkitArgv.begin() + 1 + i, options[i].data());
    int toolkitArgc = int(toolkitArgv.size());
    toolkitArgv.push_back(nullptr);
    // An album's player that carries its toolkit loads the carried plugins, never the desktop's.
    const QString ownFolder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    if (const QString plugins = carriedPluginFolder(ownFolder); !plugins.isEmpty())
        QCoreApplication::setLibraryPaths({plugins});
    std::optional<ToolkitStartGuard> toolkitStart(std::in_place,
                                                  noDisplayLine(session.display, session.waylandDisplay).toLocal8Bit());
    QApplication app(toolkitArgc, toolkitArgv.data());
    toolkitStart.reset();
    QApplication::setApplicationName(QStringLiteral("Morphalux"));
    QApplication::setQuitOnLastWindowClosed(false);
    installToolkitTranslation();

    // What the toolkit left of the command line (QApplication::arguments() reads a name that is
    // not UTF-8 lossily).
    QStringList arguments = commandLineArguments(toolkitArgc, toolkitArgv.data());
    const QString missingPicture = missingPictureLine(arguments);
    std::fputs(missingPicture.toLocal8Bit().constData(), stderr);
    const std::optional<QString> programFolder = startProgramFolder(arguments);
    if (!programFolder)
        return 1;
    setProgramEnvironment({*programFolder, arguments});
    beginStartPictureDecode();

    // Said before any window exists, so nothing runs while the box waits and no window of the
    // program can cover it. The full-screen viewer needs no window places; the designer and the
    // albums do.
    if (platform.windowControlLost && arguments.isEmpty())
        services().showMessage(windowControlLostMessage());
    else
        showStartFrame();

    createForms();
    if (startupCreationFailed()) {
        endStartFrame();
        destroyForms();
        return 1;
    }
    // A viewer start never shows its start-up window, and the window takes no keyboard focus
    // either: the focus goes from the start frame straight to the browser.
    if (!arguments.isEmpty())
        Form1->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    Form1->show();
    // The start-up runs at the start-up window's activation; it is made active here, so the
    // start does not wait on the desktop granting it the focus.
    Form1->activateForm();
    const int result = QApplication::exec();
    endStartFrame();
    destroyForms();
    if (result == 0 && !missingPicture.isEmpty())
        return kExitPictureNotFound;
    return result;
}
