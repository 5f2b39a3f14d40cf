#include "platform/core/folder_lock.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

namespace {

struct HeldLock {
    int fd = -1;
    QString folder;
};

HeldLock& held()
{
    static HeldLock lock;
    return lock;
}

QString hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QString::fromLocal8Bit(name) : QString();
}

// "host pid" as the holder wrote it, told as the user reads it.
QString holderOf(int fd)
{
    char buffer[512] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    const QStringList parts = QString::fromLocal8Bit(buffer, n > 0 ? n : 0).split(u'\n', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    const QString host = parts[0].trimmed();
    const QString process = parts[1].trimmed();
    if (host == hostName())
        return QStringLiteral("本机的进程 %1").arg(process);
    return QStringLiteral("主机“%1”上的进程 %2").arg(host, process);
}

FolderLockResult notAFile(unsigned mode, QString* what)
{
    if (what)
        *what = S_ISLNK(mode)   ? QStringLiteral("是一个符号链接")
                : S_ISDIR(mode) ? QStringLiteral("是一个文件夹")
                                : QStringLiteral("不是普通文件（是管道、套接字或设备）");
    return FolderLockResult::NotAFile;
}

}  // namespace

FolderLockResult lockDesignFolder(const QString& folder, int waitMs, QString* holder)
{
    releaseDesignFolder();
    const QString native = nativePath(folder);
    const QByteArray path = fileNameBytes(native + QLatin1Char('/') + QLatin1String(kDesignerLockName));
    // Never through a link, never a pipe: the file is the folder's own. A pipe, device or folder
    // at its name is seen before it is opened, so that no device is ever opened; a link is left to
    // O_NOFOLLOW, which alone keeps the file it points to from being emptied below.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return notAFile(st.st_mode, holder);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == ELOOP ? notAFile(S_IFLNK, holder) : FolderLockResult::Unavailable;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notAFile(st.st_mode, holder);
    }
    for (int waited = 0;; waited += 50) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            ::close(fd);
            return FolderLockResult::Unavailable;
        }
        if (waited >= waitMs) {
            if (holder)
                *holder = holderOf(fd);
            ::close(fd);
            return FolderLockResult::HeldElsewhere;
        }
        QThread::msleep(50);
    }
    const QByteArray text =
        (hostName() + QLatin1Char('\n') + QString::number(::getpid()) + QLatin1Char('\n')).toLocal8Bit();
    // The holder's name helps a second designer say where the design is open; the lock holds
    // without it.
    [[maybe_unused]] const bool named = ::ftruncate(fd, 0) == 0
                                        && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
    held() = {fd, native};
    return FolderLockResult::Taken;
}

void releaseDesignFolder()
{
    HeldLock& lock = held();
    if (lock.fd < 0)
        return;
    ::close(lock.fd);
    lock = {};
}

QString lockedDesignFolder()
{
    return held().folder;
}
