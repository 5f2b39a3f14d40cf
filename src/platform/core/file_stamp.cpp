#include "platform/core/file_stamp.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp fromStat(const struct stat& st)
{
    FileStamp s;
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

FileStamp stampOf(const QByteArray& encodedNativeFile)
{
    struct stat st;
    if (::stat(encodedNativeFile.constData(), &st) == 0)
        return fromStat(st);
    return stateOnly(errno == ENOENT || errno == ENOTDIR ? FileStamp::Missing : FileStamp::Unreadable);
}

FileStamp stampOf(const QString& nativeFile)
{
    return stampOf(QFile::encodeName(nativeFile));
}

FileStamp readStamped(const QString& nativeFile, QByteArray* bytes, QString* error)
{
    bytes->clear();
    const int fd = ::open(QFile::encodeName(nativeFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return stateOnly(FileStamp::Missing);
        *error = errnoReason(e);
        return stateOnly(FileStamp::Unreadable);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *error = errnoReason(errno);
        ::close(fd);
        return stateOnly(FileStamp::Unreadable);
    }
    if (S_ISDIR(st.st_mode)) {
        *error = errnoReason(EISDIR);
        ::close(fd);
        return stateOnly(FileStamp::Unreadable);
    }
    const FileStamp stamp = fromStat(st);
    QByteArray data;
    data.resize(st.st_size > 0 ? qsizetype(st.st_size) : 0);
    qsizetype have = 0;
    for (;;) {
        if (have == data.size())
            data.resize(data.size() + 4096);  // the file may have grown since the stat
        const ssize_t n = ::read(fd, data.data() + have, size_t(data.size() - have));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errnoReason(errno);
            ::close(fd);
            return stateOnly(FileStamp::Unreadable);
        }
        if (n == 0)
            break;
        have += n;
    }
    ::close(fd);
    data.resize(have);
    *bytes = data;
    return stamp;
}

QString canonicalFileKey(const QString& nativeFile)
{
    if (nativeFile.isEmpty())
        return {};
    char buffer[PATH_MAX];
    if (::realpath(QFile::encodeName(nativeFile).constData(), buffer))
        return QFile::decodeName(buffer);

    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(nativeFile));
    const qsizetype cut = absolute.lastIndexOf(u'/');
    const QString folder = cut <= 0 ? QStringLiteral("/") : absolute.left(cut);
    if (::realpath(QFile::encodeName(folder).constData(), buffer)) {
        QString key = QFile::decodeName(buffer);
        if (!key.endsWith(u'/'))
            key.append(u'/');
        return key + absolute.mid(cut + 1);
    }
    return absolute;
}

QString errnoReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("the file or its folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of the path is not a folder");
    case EISDIR:
        return QStringLiteral("a folder stands in its place");
    case EACCES:
    case EPERM:
        return QStringLiteral("access is denied");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file is too large");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
