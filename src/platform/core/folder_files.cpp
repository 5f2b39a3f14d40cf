/*
 * Lists a folder's entries as raw bytes and filters them by kind, renames by encoded name, and
 * maps a lossily decoded path back to the names on disk. entryNames can hand namesOfKind a
 * duplicate of the folder's descriptor, which it uses to stat each entry and then closes.
 * pathOnDisk uses entryNames to match one missing component at a time.
 */
#include "platform/core/folder_files.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>

namespace {

// The names of a folder's entries, "." and ".." left out; empty when it cannot be read.
QList<QByteArray> entryNames(const QString& folder, int* folderFd = nullptr)
{
    // An empty folder means the current one. With O_DIRECTORY, a name that is no folder fails to
    // open and gives an empty list.
    const int fd = ::open(fileNameBytes(nativePath(folder.isEmpty() ? QStringLiteral(".") : folder)).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    // closedir closes fd, so a caller that asks for the folder gets a duplicate it must close.
    if (folderFd)
        *folderFd = ::dup(fd);
    ::closedir(dir);
    return names;
}

}  // namespace

namespace {

// The entries of a folder that are not hidden and whose kind (after links) the test takes.
QStringList namesOfKind(const QString& folder, bool (*kind)(mode_t))
{
    int fd = -1;
    const QList<QByteArray> names = entryNames(folder, &fd);
    QStringList found;
    for (const QByteArray& name : names) {
        struct stat st;
        // fstatat with flags 0 follows links, so a link counts as the kind it points to; an entry
        // whose stat fails is dropped.
        if (!name.startsWith('.') && ::fstatat(fd, name.constData(), &st, 0) == 0 && kind(st.st_mode))
            found.append(fileNameText(name));
    }
    if (fd >= 0)
        ::close(fd);
    return found;
}

}  // namespace

QStringList regularFileNamesIn(const QString& folder)
{
    return namesOfKind(folder, [](mode_t mode) { return S_ISREG(mode); });
}

QStringList folderNamesIn(const QString& folder)
{
    QStringList folders = namesOfKind(folder, [](mode_t mode) { return S_ISDIR(mode); });
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return folders;
}

bool renameFile(const QString& from, const QString& to)
{
    return ::rename(fileNameBytes(from).constData(), fileNameBytes(to).constData()) == 0;
}

QString pathOnDisk(const QString& path)
{
    if (!path.startsWith(u'/') || pathExists(path))
        return path;
    QString walked;
    for (const QString& read : path.split(u'/', Qt::SkipEmptyParts)) {
        const QString folder = walked.isEmpty() ? QStringLiteral("/") : walked;
        walked.append(u'/');
        if (pathExists(walked + read)) {
            walked.append(read);
            continue;
        }
        QString found;
        for (const QByteArray& name : entryNames(folder)) {
            // A second entry that reads the same makes the match ambiguous, so the path is
            // returned unchanged.
            if (QFile::decodeName(name) != read)
                continue;
            if (!found.isEmpty())
                return path;
            found = fileNameText(name);
        }
        if (found.isEmpty())
            return path;
        walked.append(found);
    }
    // Rebuilt with single slashes, so a doubled or trailing slash of the input is not kept.
    return walked;
}
