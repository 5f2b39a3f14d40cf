#include "forms/all_forms.h"
#include "forms/program_environment.h"
#include "forms/tform1.h"
#include "platform/core/desktop_session.h"
#include "platform/services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const PlatformChoice platform = choosePlatform(currentSessionVariables(argc, argv));
    if (!platform.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platform.toLocal8Bit());
    QApplication app(argc, argv);
    // Programs the album opens choose their own platform.
    if (!platform.platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("Morphalux"));
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    setProgramEnvironment({QApplication::applicationDirPath(), arguments});

    // Said before any window exists, so nothing runs while the box waits and no window of the
    // program can cover it. The full-screen viewer needs no window places; the designer and the
    // albums do.
    if (platform.windowControlLost && arguments.isEmpty())
        services().showMessage(windowControlLostMessage());

    createForms();
    if (startupCreationFailed()) {
        destroyForms();
        return 1;
    }
    Form1->show();
    // The start-up runs at the start-up window's activation; it is made active here, so the
    // start does not wait on the desktop granting it the focus.
    Form1->activateForm();
    const int result = QApplication::exec();
    destroyForms();
    return result;
}
