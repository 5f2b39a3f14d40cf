/*
 * Turns stat results into FileStamps, reads whole regular files under a bound together with the
 * stamp of the open file, builds canonical keys for paths, and words errno values and refusals as
 * messages. readStamped checks the name with stat, opens it, checks again with fstat and stamps
 * from that, so the stamp describes the bytes read. canonicalFileKey falls back to
 * canonicalFolderKey when the file itself cannot be resolved.
 */
#include "platform/core/file_stamp.h"

#include "platform/core/file_name_bytes.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

namespace {

FileStamp fromStat(const struct stat& st)
{
    FileStamp s;
    // A folder is stamped Unreadable but keeps its identity and times, so two stamps of one
    // unchanged folder still compare equal.
    s.state = S_ISDIR(st.st_mode) ? FileStamp::Unreadable : FileStamp::Present;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

FileStamp stateOnly(FileStamp::State state)
{
    FileStamp s;
    s.state = state;
    return s;
}

}  // namespace

QString kindReason(unsigned mode)
{
    if (S_ISDIR(mode))
        return errnoReason(EISDIR);
    return QStringLiteral("它不是普通文件（是管道、套接字或设备）");
}

QString tooLargeReason(qint64 bound)
{
    // The bound in MiB, rounded up: 1048576 gives 1 and 1048577 gives 2.
    return QStringLiteral("文件太大（超过 %1 MB）").arg((bound + (1 << 20) - 1) >> 20);
}

FileStamp stampOf(const QByteArray& encodedNativeFile)
{
    struct stat st;
    if (::stat(encodedNativeFile.constData(), &st) == 0)
        return fromStat(st);
    // ENOTDIR counts as missing, since a path through something that is no folder cannot name an
    // existing file.
    return stateOnly(errno == ENOENT || errno == ENOTDIR ? FileStamp::Missing : FileStamp::Unreadable);
}

FileStamp stampOf(const QString& nativeFile)
{
    return stampOf(fileNameBytes(nativeFile));
}

FileStamp readStamped(const QString& nativeFile, QByteArray* bytes, QString* error, qint64 bound)
{
    bytes->clear();
    const QByteArray encoded = fileNameBytes(nativeFile);
    // *bytes was cleared above, so every failure leaves it empty; only these paths write *error.
    auto unreadable = [error](const QString& reason) {
        *error = reason;
        return stateOnly(FileStamp::Unreadable);
    };
    // Judged before it is opened, and again once open: opening a device may already do something,
    // and the name may stand for another file by then.
    struct stat st;
    if (::stat(encoded.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? stateOnly(FileStamp::Missing) : unreadable(errnoReason(errno));
    if (!S_ISREG(st.st_mode))
        return unreadable(kindReason(st.st_mode));
    // O_NONBLOCK keeps the open from waiting if the name became a pipe after the stat; O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return stateOnly(FileStamp::Missing);
        return unreadable(errnoReason(e));
    }
    // Every failure after the open returns through here, so the descriptor is closed once; the
    // success path closes it below.
    auto closedUnreadable = [&](const QString& reason) {
        ::close(fd);
        return unreadable(reason);
    };
    if (::fstat(fd, &st) != 0)
        return closedUnreadable(errnoReason(errno));
    if (!S_ISREG(st.st_mode))
        return closedUnreadable(kindReason(st.st_mode));
    if (st.st_size > bound)
        return closedUnreadable(tooLargeReason(bound));
    // The stamp comes from the fstat of the open descriptor, taken before any byte is read.
    const FileStamp stamp = fromStat(st);
    QByteArray data;
    qsizetype have = 0;
    try {
        data.resize(qsizetype(st.st_size));
        for (;;) {
            if (have == data.size()) {
                // The file grew since the stat: read on, up to one byte past the bound.
                if (have > bound)
                    return closedUnreadable(tooLargeReason(bound));
                // Grows in 64 KiB steps but never past bound + 1, so one byte over the bound is
                // enough to detect a file that grew too large. With size 100 and bound 1000, the
                // buffer becomes 1001; once 1001 bytes are read, have exceeds the bound on the
                // next turn.
                data.resize(qsizetype(qMin<qint64>(have + 65536, bound + 1)));
            }
            const ssize_t n = ::read(fd, data.data() + have, size_t(data.size() - have));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return closedUnreadable(errnoReason(errno));
            }
            if (n == 0)
                break;
            have += n;
        }
    } catch (const std::bad_alloc&) {
        // An allocation that fails is reported as out of memory rather than thrown to the caller.
        return closedUnreadable(errnoReason(ENOMEM));
    }
    ::close(fd);
    if (have > bound)
        return unreadable(tooLargeReason(bound));
    // Trimmed to the bytes actually read, for a file that shrank since the fstat or a buffer grown
    // past the end.
    data.resize(have);
    *bytes = data;
    return stamp;
}

QString canonicalFileKey(const QString& nativeFile)
{
    if (nativeFile.isEmpty())
        return {};
    char buffer[PATH_MAX];
    // realpath needs the file itself to exist; when it does not, only the folder is resolved.
    if (::realpath(fileNameBytes(nativeFile).constData(), buffer))
        return fileNameText(buffer);
    return canonicalFolderKey(nativeFile);
}

QString canonicalFolderKey(const QString& nativeFile)
{
    if (nativeFile.isEmpty())
        return {};
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(nativeFile));
    const qsizetype cut = absolute.lastIndexOf(u'/');
    // A file directly under the root, such as /a, gives cut 0, so its folder is /.
    const QString folder = cut <= 0 ? QStringLiteral("/") : absolute.left(cut);
    char buffer[PATH_MAX];
    if (::realpath(fileNameBytes(folder).constData(), buffer)) {
        QString key = fileNameText(buffer);
        if (!key.endsWith(u'/'))
            key.append(u'/');
        // The file's own name is appended unresolved, so a link of that name stays its own key. A
        // folder that cannot be resolved gives the cleaned absolute path.
        return key + absolute.mid(cut + 1);
    }
    return absolute;
}

QString errnoReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("文件或它所在的文件夹不存在");
    case ENOTDIR:
        return QStringLiteral("路径中的某一层不是文件夹");
    case EISDIR:
        return QStringLiteral("那里是一个文件夹");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有访问权限");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘已满");
    case EFBIG:
        return QStringLiteral("文件太大");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case EIO:
        return QStringLiteral("读写磁盘时出错");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件太多");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正在被使用");
    case ELOOP:
        return QStringLiteral("路径中的链接太多");
    case ENOMEM:
        return QStringLiteral("内存不足");
    default:
        return QStringLiteral("系统错误（错误号 %1）").arg(error);
    }
}
