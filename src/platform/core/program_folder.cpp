/*
 * Decides which folder the program works in and keeps a per-user copy of an installed program.
 * chooseProgramFolder keeps the executable's folder unless it carries the install mark, or is
 * neither writable nor holds sys.dat. Otherwise it fills the user folder through
 * fillUserProgramFolder, which copies new or updated installed files and records their stamps in
 * the shipped list, so that a later run can tell untouched copies from the user's own edits.
 * programCommand, programToRestart and programToStart choose the file that starts the program
 * again.
 */
#include "platform/core/program_folder.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/launch_handover.h"
#include "platform/core/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// What the list keeps of one shipped file: the installed file as it was copied, and the copy as
// it was made, so that a later change to either shows.
struct Shipped {
    qint64 sourceTime = 0;
    qint64 sourceSize = -1;
    qint64 copyTime = 0;
    qint64 copySize = -1;
};

// A missing list reads as empty, so every installed file counts as unrecorded; lines without
// exactly five tab-separated fields are skipped, and of two lines with one name the later one
// wins.
QHash<QString, Shipped> readShippedList(const QString& path)
{
    QHash<QString, Shipped> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 5)
            continue;
        list.insert(QString::fromUtf8(fields[0]),
                    {fields[1].toLongLong(), fields[2].toLongLong(), fields[3].toLongLong(), fields[4].toLongLong()});
    }
    return list;
}

// Names are sorted so that the same list always gives the same text.
QByteArray shippedListText(const QHash<QString, Shipped>& list)
{
    QStringList names = list.keys();
    names.sort();
    QByteArray text;
    for (const QString& name : names) {
        const Shipped& s = list[name];
        text += name.toUtf8() + '\t' + QByteArray::number(s.sourceTime) + '\t' + QByteArray::number(s.sourceSize) + '\t'
                + QByteArray::number(s.copyTime) + '\t' + QByteArray::number(s.copySize) + '\n';
    }
    return text;
}

bool fileAt(const QString& path, qint64* time, qint64* size)
{
    const FileStamp stamp = stampOf(path);
    if (stamp.state != FileStamp::Present)
        return false;
    *time = stamp.mtimeNs;
    *size = stamp.size;
    return true;
}

}  // namespace

QString userProgramFolder()
{
    // A relative XDG_DATA_HOME is ignored; with none the folder is ~/.local/share/morphalux.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QLatin1String("/.local/share");
    return data + QLatin1String("/morphalux");
}

bool folderWritable(const QString& folder)
{
    // Both write and search permission are needed to create files inside the folder.
    return ::access(fileNameBytes(folder).constData(), W_OK | X_OK) == 0;
}

ProgramFolderChoice chooseProgramFolder(const QString& executableFile, const QString& userFolder,
                                        bool executableFolderWritable)
{
    const QString executableFolder = QFileInfo(executableFile).absolutePath();
    const QDir folder(executableFolder);
    const bool installed = folder.exists(QLatin1String(kInstalledMark));
    // The folder is used as it stands, and no user folder is made.
    if (!installed && (executableFolderWritable || folder.exists(QLatin1String("sys.dat"))))
        return {executableFolder, false, {}};

    ProgramFolderChoice choice{userFolder, true, {}};
    // On failure the folder comes back empty with the error set, so callers must check the folder
    // before using it.
    if (!QDir().mkpath(userFolder) || !folderWritable(userFolder)) {
        choice.folder.clear();
        choice.error = QStringLiteral("无法创建目录“%1”").arg(userFolder);
    } else if (!fillUserProgramFolder(executableFolder, userFolder, QFileInfo(executableFile).fileName(),
                                      &choice.error)) {
        choice.folder.clear();
    }
    return choice;
}

bool fillUserProgramFolder(const QString& installed, const QString& user, const QString& skippedFile, QString* error)
{
    const QString listPath = user + u'/' + QLatin1String(kShippedList);
    QHash<QString, Shipped> list = readShippedList(listPath);
    bool changed = false;
    const QDir installedFolder(installed);
    QDirIterator files(installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString name = installedFolder.relativeFilePath(source);
        // The running file is skipped unless it is the program file itself; the install mark is
        // never copied.
        if ((name == skippedFile && name != QLatin1String(kProgramFileName)) || name == QLatin1String(kInstalledMark))
            continue;
        Shipped now;
        if (!fileAt(source, &now.sourceTime, &now.sourceSize))
            continue;
        const QString target = user + u'/' + name;
        const auto recorded = list.constFind(name);
        qint64 time = 0;
        qint64 size = -1;
        if (fileAt(target, &time, &size)) {
            // A file of the user's, or one the user changed, stays; so does one that is current.
            const bool asCopied = recorded != list.constEnd() && recorded->copyTime == time
                                  && recorded->copySize == size;
            // An existing target is replaced only when it still matches the recorded copy's stamp
            // and the source is newer than recorded. With source time 100 recorded and copy (200,
            // 5000): a target at (200, 5000) and a source at 150 is copied again; a target of size
            // 5100, or one with no record, is kept.
            if (!asCopied || now.sourceTime <= recorded->sourceTime)
                continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            *error = QStringLiteral("无法创建目录“%1”").arg(QFileInfo(target).absolutePath());
            return false;
        }
        // A shipped file may be a link to another (the player to the program); the user gets a file.
        const CopyOutcome copy = copyFileAtomic(QFileInfo(source).canonicalFilePath(), target);
        if (!copy.ok()) {
            *error = copy.error;
            return false;
        }
        // The copy is stamped after it is written, so the next run compares against it; should the
        // stamp fail, the defaults are stored.
        fileAt(target, &now.copyTime, &now.copySize);
        list.insert(name, now);
        changed = true;
    }
    // The list is rewritten only when a file was copied.
    if (!changed)
        return true;
    try {
        writeFileAtomic(listPath, shippedListText(list));
    } catch (const PlatformError& e) {
        *error = e.message();
        return false;
    }
    return true;
}

QString programCommand()
{
    const QString own = QCoreApplication::applicationFilePath();
    // The launcher's path comes from the environment as bytes and is decoded as a file name.
    const QFileInfo launcher(QFile::decodeName(QByteArray::fromStdString(launcherCommand())));
    // The launcher is used only when it is absolute, executable and in the same folder as the
    // running program.
    if (launcher.isAbsolute() && launcher.isExecutable()
        && launcher.absoluteDir().canonicalPath() == QFileInfo(own).absoluteDir().canonicalPath())
        return launcher.filePath();
    return own;
}

QString programToRestart(const QString& folder, const QString& command)
{
    const QFileInfo own(folder + QLatin1Char('/') + QFileInfo(command).fileName());
    // The command's namesake in the folder (for instance the user folder's copy) is preferred when
    // it is an executable file.
    return own.isFile() && own.isExecutable() ? own.filePath() : command;
}

QString programToStart(const QString& executableFile)
{
    const QFileInfo executable(executableFile);
    if (!QDir(executable.absolutePath()).exists(QLatin1String(kInstalledMark)))
        return executableFile;
    // The install puts the program in <prefix>/lib/morphalux and its command in <prefix>/bin.
    const QString command = QDir::cleanPath(executable.absolutePath() + QLatin1String("/../../bin/")
                                            + executable.fileName());
    if (QFileInfo(command).canonicalFilePath() == executable.canonicalFilePath())
        return command;
    return executableFile;
}
