#include "viewer/rename_file.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_stamp.h"
#include "platform/core/folder_files.h"
#include "platform/core/stored_path.h"

#include <QDir>

#include <sys/stat.h>

#include <cerrno>

namespace {

// The characters the system's file names may not hold, so that names stay valid wherever the
// pictures are copied; the separators also keep a rename inside its folder.
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

QString inFolder(const QString& folder, const QString& name)
{
    return QDir::cleanPath(nativePath(folder + QLatin1Char('\\') + name));
}

// Whether a native path names a file as it is spelled, without regard to case only where the
// path was found so (nativePath).
bool existsAsSpelled(const QString& native)
{
    struct stat st;
    return ::stat(fileNameBytes(native).constData(), &st) == 0;
}

}  // namespace

QString fileNameProblem(const QString& name)
{
    bool bad = name.trimmed().isEmpty() || name == u"." || name == u"..";
    for (const QChar c : name)
        bad = bad || c.unicode() < 0x20 || kForbidden.contains(c);
    if (!bad)
        return QString();
    return QStringLiteral("文件名不能为空，也不能包含下列字符：\\ / : * ? \" < > |");
}

RenameOutcome renamePictureFile(const QString& folder, const QString& oldName, const QString& newName)
{
    // The names as a person reads them; oldName is as the disk holds it.
    const QString oldShown = shownPath(oldName);
    if (const QString problem = fileNameProblem(newName); !problem.isEmpty())
        return {RenameOutcome::InvalidName, QStringLiteral("“%1”不是有效的文件名：%2").arg(newName, problem)};
    const QString oldPath = inFolder(folder, oldName);
    if (oldName.isEmpty() || !isRegularFile(oldPath))
        return {RenameOutcome::SourceMissing, QStringLiteral("找不到图片“%1”。").arg(oldShown)};
    if (newName == oldName)
        return {RenameOutcome::Renamed, QString()};
    // The name as typed, in the folder as it is on disk; a name that differs from the old one
    // only in case is the same file, which may take its new spelling.
    const QString newPath = QDir::cleanPath(nativePath(folder) + QLatin1Char('/') + newName);
    const QString sameName = inFolder(folder, newName);
    if ((existsAsSpelled(sameName) && sameName != oldPath) || (existsAsSpelled(newPath) && newPath != oldPath))
        return {RenameOutcome::NameTaken, QStringLiteral("“%1”已经存在，“%2”没有重命名。").arg(newName, oldShown)};
    if (!renameFile(oldPath, newPath))
        return {RenameOutcome::Failed,
                QStringLiteral("无法把“%1”重命名为“%2”：%3").arg(oldShown, newName, errnoReason(errno))};
    return {RenameOutcome::Renamed, QString()};
}
