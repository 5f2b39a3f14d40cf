#include "forms/all_forms.h"
#include "forms/program_environment.h"
#include "forms/tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morphalux"));
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    setProgramEnvironment({QApplication::applicationDirPath(), arguments});

    createForms();
    if (startupCreationFailed()) {
        destroyForms();
        return 1;
    }
    Form1->show();
    const int result = QApplication::exec();
    destroyForms();
    return result;
}
