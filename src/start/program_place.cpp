/*
 * Picks the folder this run reads and writes, or reports in a message box that there is none.
 */
#include "start/program_place.h"

#include "platform/core/program_folder.h"
#include "platform/services.h"

#include <QCoreApplication>

std::optional<QString> startProgramFolder(const QStringList& arguments)
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    // Any argument means a viewer start: the executable's folder is returned without a writability
    // check.
    if (!arguments.isEmpty())
        return executableFolder;
    const ProgramFolderChoice choice = chooseProgramFolder(programCommand(), userProgramFolder(),
                                                           folderWritable(executableFolder));
    // An empty folder in the choice is the failure case; choice.error then goes into the message.
    if (!choice.folder.isEmpty())
        return choice.folder;
    services().messageBox(QStringLiteral("程序目录“%1”不能写入，用户目录也无法使用：%2。\n"
                                         "设计和播放需要一个可以写入的目录。程序将退出。")
                              .arg(executableFolder, choice.error),
                          QCoreApplication::applicationName(), 0x10);
    return std::nullopt;
}
