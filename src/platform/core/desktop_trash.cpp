#include "platform/core/desktop_trash.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Trash {
    QByteArray folder;  // holds files/ and info/
    QByteArray top;     // the disk's top for relative records; empty for the user's trash
};

bool statOf(const QByteArray& path, struct stat& status)
{
    return ::lstat(path.constData(), &status) == 0;
}

// A folder of ours, made when missing, that is no link.
bool ownFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    return statOf(path, status) && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

bool trashFolders(const QByteArray& folder)
{
    return ownFolder(folder) && ownFolder(folder + "/files") && ownFolder(folder + "/info");
}

QByteArray userTrash()
{
    QByteArray data = qgetenv("XDG_DATA_HOME");
    if (data.isEmpty() || !data.startsWith('/'))
        data = QFile::encodeName(QDir::homePath()) + "/.local/share";
    QDir().mkpath(QFile::decodeName(data));
    return data + "/Trash";
}

// The top folder of the disk that holds a path: the highest folder above it on its device.
QByteArray diskTop(const QByteArray& path, dev_t device)
{
    QByteArray top = path.left(path.lastIndexOf('/'));
    while (!top.isEmpty()) {
        const QByteArray parent = top.left(top.lastIndexOf('/'));
        struct stat status {};
        if (!statOf(parent.isEmpty() ? QByteArray("/") : parent, status) || status.st_dev != device)
            break;
        top = parent;
    }
    return top.isEmpty() ? QByteArray("/") : top;
}

// The trash a file on a device goes into, its folders made; nullopt when none can take it.
std::optional<Trash> trashFor(const QByteArray& path, dev_t device)
{
    const QByteArray user = userTrash();
    struct stat status {};
    if (trashFolders(user) && statOf(user, status) && status.st_dev == device)
        return Trash{user, {}};

    const QByteArray top = diskTop(path, device);
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    // The administrator's shared trash counts only when it is a real folder with the sticky bit.
    const QByteArray shared = base + "/.Trash";
    if (statOf(shared, status) && S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX)
        && trashFolders(shared + '/' + uid))
        return Trash{shared + '/' + uid, top};
    const QByteArray own = base + "/.Trash-" + uid;
    if (trashFolders(own) && statOf(own, status) && status.st_dev == device)
        return Trash{own, top};
    return std::nullopt;
}

// Makes the record under a name no other file of the trash has; that name, or empty.
QByteArray writeRecord(const Trash& trash, const QByteArray& name, const QByteArray& record)
{
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray stem = dot > 0 ? name.left(dot) : name;
    const QByteArray extension = dot > 0 ? name.mid(dot) : QByteArray();
    for (int n = 1; n < 10000; ++n) {
        const QByteArray candidate = n == 1 ? name : stem + '.' + QByteArray::number(n) + extension;
        struct stat status {};
        if (statOf(trash.folder + "/files/" + candidate, status))
            continue;
        const QByteArray info = trash.folder + "/info/" + candidate + ".trashinfo";
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::write(fd, record.constData(), size_t(record.size())) == record.size();
        if (::close(fd) != 0 || !written) {
            ::unlink(info.constData());
            return {};
        }
        return candidate;
    }
    return {};
}

}  // namespace

QByteArray trashInfoPath(const QByteArray& path)
{
    return path.toPercentEncoding("/");
}

bool moveToDesktopTrash(const QString& path)
{
    return moveToDesktopTrash(fileNameBytes(QDir::cleanPath(QDir(nativePath(path)).absolutePath())));
}

bool moveToDesktopTrash(const QByteArray& path)
{
    struct stat status {};
    if (!path.startsWith('/') || !statOf(path, status))
        return false;
    const std::optional<Trash> trash = trashFor(path, status.st_dev);
    if (!trash)
        return false;
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const QByteArray recorded = trash->top.isEmpty() ? path : path.mid(trash->top == "/" ? 1 : trash->top.size() + 1);
    const QByteArray record =
        "[Trash Info]\nPath=" + trashInfoPath(recorded) + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() + "\n";
    const QByteArray kept = writeRecord(*trash, name, record);
    if (kept.isEmpty())
        return false;
    if (::rename(path.constData(), (trash->folder + "/files/" + kept).constData()) != 0) {
        ::unlink((trash->folder + "/info/" + kept + ".trashinfo").constData());
        return false;
    }
    return true;
}
