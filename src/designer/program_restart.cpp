#include "designer/program_restart.h"

#include "forms/tform1.h"

#include "platform/core/folder_lock.h"
#include "platform/core/program_folder.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

bool startOwnExecutable()
{
    const QString folder = nativePath(Form1->Edit4->text());
    const QString program = programToRestart(folder, programCommand());
    // The new instance designs this folder: the lock is its from now on, and is taken back
    // when it cannot start.
    const QString locked = lockedDesignFolder();
    releaseDesignFolder();
    if (services().startProgram(program, {}, folder))
        return true;
    if (!locked.isEmpty())
        lockDesignFolder(locked, 0, nullptr);
    services().showMessage(QStringLiteral("无法启动本软件“%1”，请手动启动。").arg(program));
    return false;
}

void closeStartupWindow()
{
    Form1->closeForm();
}
