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
    if (folderFd)
        *folderFd = ::dup(fd);
    ::closedir(dir);
    return names;
}

}  // namespace

QStringList regularFileNamesIn(const QString& folder)
{
    int fd = -1;
    const QList<QByteArray> names = entryNames(folder, &fd);
    QStringList files;
    for (const QByteArray& name : names) {
        struct stat st;
        if (!name.startsWith('.') && ::fstatat(fd, name.constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
            files.append(fileNameText(name));
    }
    if (fd >= 0)
        ::close(fd);
    return files;
}

QStringList folderNamesIn(const QString& folder)
{
    int fd = -1;
    const QList<QByteArray> names = entryNames(folder, &fd);
    QStringList folders;
    for (const QByteArray& name : names) {
        struct stat st;
        if (!name.startsWith('.') && ::fstatat(fd, name.constData(), &st, 0) == 0 && S_ISDIR(st.st_mode))
            folders.append(fileNameText(name));
    }
    if (fd >= 0)
        ::close(fd);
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
    return walked;
}
