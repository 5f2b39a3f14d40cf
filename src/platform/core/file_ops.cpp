#include "platform/core/file_ops.h"

#include "platform/core/bounded_read.h"
#include "platform/core/disk_fault_hook.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/write_refusal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

namespace {

QByteArray encoded(const QString& path)
{
    return fileNameBytes(path);
}

QString& unwrittenFolder()
{
    static QString folder;  // canonical, with a trailing "/"; empty when every folder may be written
    return folder;
}

std::mutex& observerMutex()
{
    static std::mutex m;
    return m;
}

std::function<void(const QString&)>& flushObserver()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

void reportFlush(const QString& native)
{
    std::lock_guard lock(observerMutex());
    if (flushObserver())
        flushObserver()(native);
}

std::function<int(const QString&)>& diskFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

// The failure a test makes the disk give for this file or folder; false, with errno set, when
// there is one.
bool faultless(const QString& native)
{
    std::lock_guard lock(observerMutex());
    const int error = diskFault() ? diskFault()(native) : 0;
    if (error == 0)
        return true;
    errno = error;
    return false;
}

// Flushes an open file or folder to the disk; false, with errno set, when the disk failed. A
// file system that cannot flush at all counts as flushed: there is nothing more to wait for.
bool flushToDisk(int fd, const QString& native)
{
    if (!faultless(native))
        return false;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EINVAL && errno != EROFS)
            return false;
        break;
    }
    reportFlush(native);
    return true;
}

// Flushes a folder named by its native path; false, with errno set, when the disk failed. A
// folder that cannot be opened for it (one the user may write to but not list) cannot be
// flushed, which is no failure of the disk.
bool flushFolder(const QString& native)
{
    const int fd = ::open(encoded(native).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool flushed = flushToDisk(fd, native);
    const int error = errno;
    ::close(fd);
    errno = error;
    return flushed;
}

QString folderOf(const QString& native)
{
    const qsizetype cut = native.lastIndexOf(u'/');
    return cut < 0 ? QStringLiteral(".") : cut == 0 ? QStringLiteral("/") : native.left(cut);
}

// Temporary files are named ".<the first 40 characters of the target's name>.<8 hex digits>.tmp":
// part of the name is enough to tell whose temporary file it is, and keeps the temporary name
// within the file system's limit when the target's name is long.
constexpr int kTempNamePart = 40;

QString tempNamePart(const QString& target)
{
    return target.mid(target.lastIndexOf(u'/') + 1).left(kTempNamePart);
}

// A writer holds a lock on its temporary file from its creation until its rename; a temporary
// file nobody holds is what a crash left behind. The lock is taken and the file checked under
// it, so that a file just made and not yet locked by its writer is never taken for one.
bool removeIfLeftBehind(const QString& path)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held;
    struct stat named;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
                         && ::lstat(encoded(path).constData(), &named) == 0 && named.st_ino == held.st_ino
                         && named.st_dev == held.st_dev && ::unlink(encoded(path).constData()) == 0;
    ::close(fd);
    return removed;
}

// Removes the temporary files in a folder that crashed writes left behind: those of one file
// (its name part given) or of every file (an empty name part).
void removeTemporariesLeftBehind(const QString& folder, const QString& namePart)
{
    static const QRegularExpression tempName(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.tmp$"));
    DIR* dir = ::opendir(encoded(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir)
        return;
    QStringList leftBehind;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = fileNameText(entry->d_name);
        const QRegularExpressionMatch match = tempName.match(name);
        if (match.hasMatch() && (namePart.isEmpty() || match.captured(1) == namePart))
            leftBehind.append(name);
    }
    ::closedir(dir);
    const QString prefix = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& name : std::as_const(leftBehind))
        removeIfLeftBehind(prefix + name);
}

// A new file beside the target, which becomes the target by a rename or is removed. Making it
// first removes what crashed writes of the same target left behind.
class TempBeside {
public:
    explicit TempBeside(const QString& target)
    {
        const qsizetype cut = target.lastIndexOf(u'/');
        const QString folder = cut < 0 ? QString() : target.left(cut + 1);
        const QString name = tempNamePart(target);
        removeTemporariesLeftBehind(folder, name);
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = QStringLiteral("%1.%2.%3.tmp")
                        .arg(folder, name)
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
            // 0666 lets the umask decide the permissions, as for any new file of the user.
            fd_ = ::open(encoded(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EEXIST)
                continue;
            if (fd_ < 0 || holdLock())
                break;
            errno = EEXIST;
        }
        created_ = fd_ >= 0;
        if (!created_)
            error_ = errno;
    }
    ~TempBeside()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !committed_)
            ::unlink(encoded(path_).constData());
        if (lockFd_ >= 0)
            ::close(lockFd_);
    }
    TempBeside(const TempBeside&) = delete;
    TempBeside& operator=(const TempBeside&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    int error() const { return error_; }

    // Closes the file and renames it over the target, flushing the file before and its folder
    // after as durability asks. On failure error() tells why. A folder flush that fails leaves
    // the target holding the new file, which may not outlast a power cut: a failure as well.
    bool commit(const QString& target, Durability durability)
    {
        const int fd = fd_;
        fd_ = -1;
        const bool flushed = durability == Durability::FlushLater || flushToDisk(fd, path_);
        const int flushError = errno;
        if (::close(fd) != 0 || !flushed) {
            error_ = flushed ? errno : flushError;
            return false;
        }
        if (::rename(encoded(path_).constData(), encoded(target).constData()) != 0) {
            error_ = errno;
            return false;
        }
        committed_ = true;
        if (durability == Durability::FlushNow && !flushFolder(folderOf(target))) {
            error_ = errno;
            return false;
        }
        return true;
    }

private:
    // Locks the file just made, on a description of its own, so that closing the written one
    // before the rename keeps the lock. False when the name no longer stands for the file: a
    // writer removed it as left behind between its making and the lock; another one is made. A
    // file its own maker may not read (a strict umask), or on a file system without locks, goes
    // unlocked.
    bool holdLock()
    {
        lockFd_ = ::open(encoded(path_).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lockFd_ < 0 && errno != ENOENT)
            return true;
        if (lockFd_ >= 0) {
            while (::flock(lockFd_, LOCK_EX) != 0 && errno == EINTR) {
            }
            struct stat made;
            struct stat named;
            if (::fstat(fd_, &made) == 0 && ::lstat(encoded(path_).constData(), &named) == 0
                && made.st_ino == named.st_ino && made.st_dev == named.st_dev)
                return true;
            ::close(lockFd_);
            lockFd_ = -1;
        }
        ::close(fd_);
        fd_ = -1;
        return false;
    }

    QString path_;
    int fd_ = -1;
    int lockFd_ = -1;
    int error_ = 0;  // errno of the last failure
    bool created_ = false;
    bool committed_ = false;
};

QString createReason(int error)
{
    return error == ENOENT ? QStringLiteral("它所在的文件夹不存在") : errnoReason(error);
}

}  // namespace

bool writeAll(int fd, const char* data, size_t size, const QString& target)
{
    if (size > 0 && !faultless(target))
        return false;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

QByteArray readFileBytes(const QString& path, qint64 bound)
{
    const QString native = nativePath(path);
    QByteArray bytes;
    QString error;
    const FileStamp stamp = readStamped(native, &bytes, &error, bound);
    if (stamp.state == FileStamp::Missing)
        throw PlatformError(QStringLiteral("无法打开文件“%1”：文件不存在。").arg(shownPath(native)));
    if (stamp.state != FileStamp::Present)
        throw PlatformError(QStringLiteral("无法读取文件“%1”：%2。").arg(shownPath(native), error));
    return bytes;
}

QByteArray readFileBytes(const QString& path)
{
    return readFileBytes(path, kWholeFileBound);
}

QByteArray readFileHead(const QString& path, qint64 count)
{
    const QByteArray encoded = fileNameBytes(nativePath(path));
    struct stat st;
    if (encoded.isEmpty() || ::stat(encoded.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray head;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        head.resize(qsizetype(qMax<qint64>(0, qMin<qint64>(count, 1 << 20))));
        ssize_t n;
        while ((n = ::read(fd, head.data(), size_t(head.size()))) < 0 && errno == EINTR) {
        }
        head.resize(n > 0 ? qsizetype(n) : 0);
    }
    ::close(fd);
    return head;
}

bool isRegularFile(const QString& path)
{
    const QByteArray encoded = fileNameBytes(nativePath(path));
    struct stat st;
    return !encoded.isEmpty() && ::stat(encoded.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void setUnwrittenFolder(const QString& folder)
{
    QString canonical = folder.isEmpty() ? QString() : canonicalFileKey(nativePath(folder));
    if (!canonical.isEmpty() && !canonical.endsWith(u'/'))
        canonical.append(u'/');
    std::lock_guard lock(observerMutex());
    unwrittenFolder() = canonical;
}

bool isInUnwrittenFolder(const QString& native)
{
    QString folder;
    {
        std::lock_guard lock(observerMutex());
        folder = unwrittenFolder();
    }
    return !folder.isEmpty() && canonicalFileKey(native).startsWith(folder);
}

void refuseUnsoundWrite(const QString& native)
{
    struct stat st;
    if (::lstat(encoded(native).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        throw WriteRefused(
            QStringLiteral("“%1”是一个符号链接。本软件不通过链接写入文件，这个链接和它指向的文件都没有改动。")
                .arg(native));
    if (isInUnwrittenFolder(native))
        throw WriteRefused(QStringLiteral("无法写入文件“%1”：播放中的专辑不在它自己的目录中写入文件。").arg(native));
}

void writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    const QString native = nativePath(path);
    auto fail = [&native](const QString& reason) {
        throw PlatformError(QStringLiteral("无法写入文件“%1”：%2。").arg(native, reason));
    };
    if (native.isEmpty())
        fail(QStringLiteral("没有给出文件名"));

    // The file is written as a file of its own folder. Between this look and the rename a link
    // put in its place is replaced by the file, never written through.
    refuseUnsoundWrite(native);
    const QString& target = native;
    struct stat st;
    const bool replacing = ::stat(encoded(target).constData(), &st) == 0;
    if (replacing && S_ISDIR(st.st_mode))
        fail(errnoReason(EISDIR));

    TempBeside temp(target);
    if (!temp.opened())
        fail(createReason(temp.error()));
    if (!writeAll(temp.fd(), bytes.constData(), size_t(bytes.size()), target))
        fail(errnoReason(errno));
    if (replacing)
        ::fchmod(temp.fd(), st.st_mode & 07777);  // best effort: keep the old file's permissions
    if (!temp.commit(target, Durability::FlushNow))
        fail(errnoReason(temp.error()));
}

CopyOutcome copyFileAtomic(const QString& from, const QString& to, Durability durability, qint64 bound)
{
    CopyOutcome out;
    const QString source = nativePath(from);
    const QString target = nativePath(to);

    struct stat ss;
    if (source.isEmpty() || ::stat(encoded(source).constData(), &ss) != 0 || S_ISDIR(ss.st_mode)) {
        out.result = CopyOutcome::SourceMissing;
        out.error = QStringLiteral("无法复制文件“%1”：文件不存在。").arg(source);
        return out;
    }
    auto unreadable = [&](const QString& reason) {
        out.result = CopyOutcome::SourceMissing;
        out.error = QStringLiteral("无法读取文件“%1”：%2。").arg(source, reason);
        return out;
    };
    // A pipe would keep the copy waiting for ever, a device feed it without end.
    if (!S_ISREG(ss.st_mode))
        return unreadable(kindReason(ss.st_mode));
    if (ss.st_size > bound)
        return unreadable(tooLargeReason(bound));
    out.sourceSize = ss.st_size;

    struct stat ts;
    if (::stat(encoded(target).constData(), &ts) == 0) {
        if (ts.st_dev == ss.st_dev && ts.st_ino == ss.st_ino) {
            out.result = CopyOutcome::SameFile;
            return out;
        }
        if (S_ISDIR(ts.st_mode)) {
            out.result = CopyOutcome::Failed;
            out.errorNumber = EISDIR;
            out.error = QStringLiteral("无法把文件“%1”复制到“%2”：%3。").arg(source, target, errnoReason(EISDIR));
            return out;
        }
    }

    try {
        refuseUnsoundWrite(target);
    } catch (const WriteRefused& refused) {
        out.result = CopyOutcome::Failed;
        out.errorNumber = EPERM;
        out.error = refused.message();
        return out;
    }

    const int in = ::open(encoded(source).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return unreadable(errnoReason(errno));
    struct stat opened {};
    if (::fstat(in, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const unsigned mode = opened.st_mode;
        ::close(in);
        return unreadable(kindReason(mode));
    }

    auto failed = [&](int error) {
        out.result = CopyOutcome::Failed;
        out.errorNumber = error;
        out.error = QStringLiteral("无法把文件“%1”复制到“%2”：%3。").arg(source, target, createReason(error));
        return out;
    };

    TempBeside temp(target);
    if (!temp.opened()) {
        ::close(in);
        return failed(temp.error());
    }

    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        // A file that grows while it is copied is read up to one byte past the bound, never on.
        const ssize_t n = ::read(in, buffer.data(), size_t(qMin<qint64>(buffer.size(), bound + 1 - copied)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(in);
            out.result = CopyOutcome::SourceMissing;
            out.error = QStringLiteral("无法读取文件“%1”：%2。").arg(source, errnoReason(e));
            return out;
        }
        if (n == 0)
            break;
        if (copied + n > bound) {
            ::close(in);
            return unreadable(tooLargeReason(bound));
        }
        if (!writeAll(temp.fd(), buffer.constData(), size_t(n), target)) {
            const int e = errno;
            ::close(in);
            return failed(e);
        }
        copied += n;
    }
    // The source measured again: a copy shorter or longer than the file it was taken from (one
    // written to while it was copied) never replaces the target.
    struct stat after;
    const bool whole = ::fstat(in, &after) == 0 && after.st_size == copied && ::fstat(temp.fd(), &after) == 0
                       && after.st_size == copied;
    ::close(in);
    if (!whole) {
        out.result = CopyOutcome::Failed;
        out.error = QStringLiteral("无法把文件“%1”复制到“%2”：复制时文件被改动了。").arg(source, target);
        return out;
    }

    // As the system's file copy does: the copy keeps the source's permissions (a program stays
    // runnable) and its time of last change.
    ::fchmod(temp.fd(), ss.st_mode & 0777);
    const struct timespec times[2] = {ss.st_atim, ss.st_mtim};
    ::futimens(temp.fd(), times);
    if (!temp.commit(target, durability))
        return failed(temp.error());

    out.result = CopyOutcome::Copied;
    out.copiedSize = copied;
    return out;
}

void FlushBatch::add(const QString& path)
{
    paths_.append(path);
}

bool FlushBatch::flush()
{
    // One flush of each file system written to: the run waits for the disk once. A flush per file
    // would wait for the disk's own cache once per file, seconds for a large album. The folders
    // stand for their files, which may have been renamed since.
    QSet<QString> folders;
    for (const QString& path : std::as_const(paths_)) {
        const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
        folders.insert(cut < 0 ? QStringLiteral(".") : path.left(qMax(cut, qsizetype(1))));
    }
    paths_.clear();
    bool flushed = true;
    QSet<dev_t> done;
    for (const QString& stored : std::as_const(folders)) {
        const QString folder = nativePath(stored);
        struct stat st;
        if (::stat(encoded(folder).constData(), &st) != 0 || done.contains(st.st_dev))
            continue;
        done.insert(st.st_dev);
        const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || !faultless(folder) || ::syncfs(fd) != 0)
            flushed = false;
        else
            reportFlush(folder);
        if (fd >= 0)
            ::close(fd);
    }
    return flushed;
}

void setFlushObserver(std::function<void(const QString& flushed)> observer)
{
    std::lock_guard lock(observerMutex());
    flushObserver() = std::move(observer);
}

void setDiskFault(std::function<int(const QString& native)> fault)
{
    std::lock_guard lock(observerMutex());
    diskFault() = std::move(fault);
}

void removeTemporariesLeftBehind(const QString& folder)
{
    removeTemporariesLeftBehind(nativePath(folder), QString());
}

bool removeFile(const QString& path)
{
    const QString native = nativePath(path);
    if (native.isEmpty())
        return false;
    struct stat st;
    if (::lstat(encoded(native).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(encoded(native).constData()) == 0 || errno == ENOENT;
}

qint64 fileSize(const QString& path)
{
    const QString native = nativePath(path);
    struct stat st;
    if (native.isEmpty() || ::stat(encoded(native).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return -1;
    return st.st_size;
}

bool fileNameFits(const QString& folder, const QString& name)
{
    // The common limit of the desktop's file systems, when the folder's own cannot be asked.
    constexpr long kNameMax = 255;
    const long limit = pathconf(encoded(nativePath(folder)).constData(), _PC_NAME_MAX);
    return encoded(name).size() <= (limit > 0 ? limit : kNameMax);
}

QString privateTempDir()
{
    // Made on first use; its destructor at exit removes it with everything in it.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/morphalux-XXXXXX"));
    if (!dir.isValid())
        throw PlatformError(QStringLiteral("无法在文件夹“%1”中建立临时文件夹。").arg(QDir::tempPath()));
    return dir.path();
}
