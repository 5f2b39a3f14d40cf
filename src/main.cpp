#include "forms/all_forms.h"
#include "forms/program_environment.h"
#include "forms/tform1.h"
#include "viewer/start_picture.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morphalux"));
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    setProgramEnvironment({QApplication::applicationDirPath(), arguments});
    // A viewer start's picture decodes while the windows are made.
    beginStartPictureDecode();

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
