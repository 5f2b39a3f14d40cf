/*
 * Opens a chosen folder once and reaches every path below it from that handle, one name per openat
 * with O_NOFOLLOW, so a component swapped for a link is reported instead of followed. walk is the
 * shared route: it resolves each name, falling back to a case-insensitive look-up through the
 * FolderNames cache, makes missing folders on request, and returns a HeldPlace with the last
 * folder's handle and the final name. openFile, placeFor and fileNamesIn call walk with different
 * flags. copyInto writes a locked temporary file in that folder, renames it over the target and
 * tells the cache. copyFileInto ties these together and turns every failure into a PlatformError.
 */
#include "platform/core/held_folder.h"

#include "platform/core/disk_fault_hook.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

namespace {

// A path is at most PATH_MAX bytes with its closing zero on this desktop, a name NAME_MAX.
constexpr qsizetype kLongestPath = PATH_MAX - 1;

// Opens the folder of that name in the folder open at at, following no link: -1, with errno set
// and isLink telling whether a link stands there, when it cannot. A name that turns from a folder
// into a link and back while it is looked at is taken for the link it was.
int openFolderAt(int at, const QByteArray& name, bool& isLink)
{
    isLink = false;
    // An ENOTDIR or ELOOP where fstatat then finds a folder means the name changed between the two
    // calls, so the open is tried again. After three such turns the name is taken for a link and
    // ELOOP is reported.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            return fd;
        const int error = errno;
        struct stat st;
        // Other errors, or a name that has vanished since, are reported with the open's own errno.
        if ((error != ENOTDIR && error != ELOOP) || ::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            errno = error;
            return -1;
        }
        if (S_ISLNK(st.st_mode)) {
            isLink = true;
            errno = error;
            return -1;
        }
        // A file, pipe or device at the name is reported as ENOTDIR.
        if (!S_ISDIR(st.st_mode)) {
            errno = ENOTDIR;
            return -1;
        }
    }
    isLink = true;
    errno = ELOOP;
    return -1;
}

bool isLinkAt(int at, const QByteArray& name)
{
    struct stat st;
    return ::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// A new file beside the target in the target's held folder, named as file_ops.h names its
// temporary files, locked from its making to its rename as they are; it becomes the target by a
// rename within that folder or is removed.
class HeldTemp {
public:
    HeldTemp(int folderFd, const QByteArray& target) : folderFd_(folderFd)
    {
        // The name is ".", the target's first 40 characters, ".", a random 32-bit number in hex
        // padded to eight digits, and ".tmp". For example, 0xff3c with target "a.jpg" gives
        // ".a.jpg.0000ff3c.tmp".
        const QByteArray part = fileNameBytes(fileNameText(target).left(40));
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = '.' + part + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') + ".tmp";
            // O_EXCL with O_NOFOLLOW never opens an existing file or link. A taken name (EEXIST)
            // is tried again with a new number, up to 100 times, and any other error ends the
            // attempts.
            fd_ = ::openat(folderFd, name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        // The lock call is repeated while a signal interrupts it.
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~HeldTemp()
    {
        // Once committed, the temporary's name is the target's, so it is unlinked only before a
        // successful rename.
        if (!committed_ && fd_ >= 0)
            ::unlinkat(folderFd_, name_.constData(), 0);
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldTemp(const HeldTemp&) = delete;
    HeldTemp& operator=(const HeldTemp&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    int error() const { return error_; }

    bool commit(const QByteArray& target, Durability durability)
    {
        // EINVAL and EROFS from fsync are taken as nothing to flush, not as a failure.
        if (durability == Durability::FlushNow && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
            error_ = errno;
            return false;
        }
        // Both names are in the same held folder. The rename replaces the target's entry, a link
        // included, and writes nothing through it.
        if (::renameat(folderFd_, name_.constData(), folderFd_, target.constData()) != 0) {
            error_ = errno;
            return false;
        }
        // This is set before the folder is flushed: the rename has already happened, so even a
        // failed flush must not let the destructor unlink the target.
        committed_ = true;
        if (durability == Durability::FlushNow && ::fsync(folderFd_) != 0 && errno != EINVAL && errno != EROFS) {
            error_ = errno;
            return false;
        }
        return true;
    }

private:
    int folderFd_;
    QByteArray name_;
    int fd_ = -1;
    int error_ = 0;
    bool committed_ = false;
};

}  // namespace

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // Moving a handle onto itself must not close the descriptor it holds.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

HeldFolder::HeldFolder(const QString& path) : path_(nativePath(path))
{
    // Trailing slashes are dropped, but a lone "/" is kept: "/data/album//" becomes "/data/album".
    while (path_.size() > 1 && path_.endsWith(u'/'))
        path_.chop(1);
    // This open follows links in the chosen path. If it fails, root_ stays closed and every walk
    // reports Missing.
    root_ = FileHandle(::open(fileNameBytes(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<QStringList> HeldFolder::namesOf(const QString& relative)
{
    // Split by hand: a regular expression takes no name holding fileNameText's escapes.
    QStringList names;
    qsizetype from = 0;
    // The loop runs to i == size so that the last name is closed off. Empty names between
    // separators are dropped, so "\DATA\\pic\a.jpg" gives DATA, pic, a.jpg.
    for (qsizetype i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != u'\\' && relative[i] != u'/')
            continue;
        if (i > from)
            names.append(relative.sliced(from, i - from));
        from = i + 1;
    }
    if (names.isEmpty() || names.contains(QStringLiteral("..")) || names.contains(QStringLiteral(".")))
        return std::nullopt;
    return names;
}

HeldPlace HeldFolder::walk(const QStringList& names, bool makeFolders, bool forWriting)
{
    HeldPlace place;
    if (!root_.isOpen() || names.isEmpty()) {
        place.state = HeldPlace::Missing;
        return place;
    }
    // A separate handle on the root, so that moving each next folder into folder never closes
    // root_.
    FileHandle folder(::openat(root_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QStringList shown;
    // Starts at the root path's byte length and adds a separator and each name. A root of 10 bytes
    // with names "a" and "bc" gives 10 + 2 + 3 = 15, which is then compared with kLongestPath.
    qsizetype length = fileNameBytes(path_).size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QByteArray name = fileNameBytes(names[i]);
        struct stat st;
        // Only ENOENT leads to the case-insensitive look-up; any other stat error goes on with the
        // name as spelled.
        if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
            // Not there as spelled: the same name in another case, or in the GBK the system wrote.
            const QByteArray other = names_.find(folder.get(), names[i]);
            if (!other.isEmpty())
                name = other;
        }
        // Built from the names as found on disk, so messages show their actual case.
        shown.append(fileNameShown(name));
        place.shown = shown.join(u'/');
        length += 1 + name.size();
        // The last name is not opened here; it is handed back as the file's name in the folder
        // reached.
        if (i == names.size() - 1) {
            place.name = name;
            break;
        }
        bool isLink = false;
        FileHandle next(openFolderAt(folder.get(), name, isLink));
        // A folder is made only when the name is plainly absent, never over a link or after
        // another error.
        if (!next.isOpen() && !isLink && errno == ENOENT && makeFolders) {
            if (::mkdirat(folder.get(), name.constData(), 0777) == 0) {
                names_.added(folder.get(), name);
            } else if (errno != EEXIST) {
                place.state = HeldPlace::Failed;
                place.error = errno;
                return place;
            }
            next = FileHandle(openFolderAt(folder.get(), name, isLink));
        }
        if (!next.isOpen()) {
            const int error = errno;
            // ENAMETOOLONG counts as Missing, as a path that cannot exist.
            place.state = isLink                                ? HeldPlace::ThroughLink
                          : error == ENOENT || error == ENOTDIR ? HeldPlace::Missing
                          : error == ENAMETOOLONG               ? HeldPlace::Missing
                                                                : HeldPlace::Failed;
            place.link = isLink ? place.shown : QString();
            place.error = error;
            return place;
        }
        folder = std::move(next);
    }
    // Only a writer checks whether the final name is a link; a reader learns it from O_NOFOLLOW's
    // ELOOP in openFile.
    if (forWriting && isLinkAt(folder.get(), place.name)) {
        place.state = HeldPlace::ThroughLink;
        place.link = place.shown;
        return place;
    }
    place.folder = std::move(folder);
    // What is reached only from a handle cannot be named by a path of the desktop.
    place.state = length > kLongestPath ? HeldPlace::TooLong : HeldPlace::Found;
    return place;
}

HeldPlace HeldFolder::openFile(const QStringList& names, FileHandle& file)
{
    HeldPlace place = walk(names, false, false);
    // TooLong still carries the folder handle, so it is looked at below rather than returned.
    if (place.state != HeldPlace::Found && place.state != HeldPlace::TooLong)
        return place;
    if (place.state == HeldPlace::TooLong) {
        // Said only of a file that is there: a missing one is passed over as any missing file.
        struct stat st;
        if (::fstatat(place.folder.get(), place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            place.state = HeldPlace::Missing;
        return place;
    }
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and O_NOFOLLOW makes a link
    // fail with ELOOP.
    file = FileHandle(
        ::openat(place.folder.get(), place.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file.isOpen()) {
        const int error = errno;
        place.error = error;
        if (error == ELOOP) {
            place.state = HeldPlace::ThroughLink;
            place.link = place.shown;
        } else {
            place.state = error == ENOENT || error == ENAMETOOLONG ? HeldPlace::Missing : HeldPlace::Failed;
        }
    } else if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // st is zeroed, so a failed fstat reads as NotAFile. A folder at the name counts as
        // Missing; either way the handle is closed.
        place.state = S_ISDIR(st.st_mode) ? HeldPlace::Missing : HeldPlace::NotAFile;
        file = FileHandle();
    }
    return place;
}

HeldPlace HeldFolder::placeFor(const QStringList& names, bool makeFolders)
{
    return walk(names, makeFolders, true);
}

QList<QByteArray> HeldFolder::fileNamesIn(const QStringList& names)
{
    // The folder itself is its own entry ".", reached as the last name of a path is.
    const HeldPlace place = walk(names + QStringList{QStringLiteral(".")}, false, false);
    QList<QByteArray> found;
    // Only Found yields a listing. The folder is opened afresh because closedir closes the
    // descriptor it was given, and place.folder must stay its own.
    const int fd = place.found() ? ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st;
        // Entries that cannot be stat'ed, such as ones removed since they were listed, are left
        // out; "." and ".." are folders and so are excluded too.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
            found.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return found;
}

QString HeldFolder::nativeOf(const HeldPlace& place) const
{
    // Used only in messages; the shown names may differ in bytes from the names on disk.
    return path_ + u'/' + place.shown;
}

CopyOutcome HeldFolder::copyInto(int sourceFd, const QString& sourceShown, const HeldPlace& place,
                                 Durability durability, qint64 bound)
{
    CopyOutcome out;
    const QString target = nativeOf(place);
    struct stat ss;
    // The source must be a regular file, as judged from its own handle.
    if (::fstat(sourceFd, &ss) != 0 || !S_ISREG(ss.st_mode)) {
        out.result = CopyOutcome::SourceMissing;
        out.error = QStringLiteral("无法复制文件“%1”：文件不存在。").arg(sourceShown);
        return out;
    }
    auto tooLarge = [&] {
        out.result = CopyOutcome::SourceMissing;
        out.error = QStringLiteral("无法读取文件“%1”：%2。").arg(sourceShown, tooLargeReason(bound));
        return out;
    };
    // The tooLarge outcome is reported as SourceMissing with the bound's reason.
    if (ss.st_size > bound)
        return tooLarge();
    out.sourceSize = ss.st_size;
    auto failed = [&](int error) {
        out.result = CopyOutcome::Failed;
        out.errorNumber = error;
        out.error = QStringLiteral("无法把文件“%1”复制到“%2”：%3。")
                        .arg(sourceShown, target,
                             error == ENOENT ? QStringLiteral("它所在的文件夹不存在") : errnoReason(error));
        return out;
    };
    struct stat ts;
    // If the target cannot be stat'ed it is taken as absent and the copy goes on.
    if (::fstatat(place.folder.get(), place.name.constData(), &ts, AT_SYMLINK_NOFOLLOW) == 0) {
        // Same device and inode means the target already is the source, for example a file copied
        // onto itself or a hard link; nothing is written.
        if (ts.st_dev == ss.st_dev && ts.st_ino == ss.st_ino) {
            out.result = CopyOutcome::SameFile;
            return out;
        }
        if (S_ISDIR(ts.st_mode))
            return failed(EISDIR);
    }

    HeldTemp temp(place.folder.get(), place.name);
    if (!temp.opened())
        return failed(temp.error());
    // Copies in 1 MiB pieces. With a bound of 100 and 100 bytes copied, the next read asks for
    // only one byte; if it gets one, 101 > 100 and the copy stops as too large.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        // A file that grows while it is copied is read up to one byte past the bound, never on.
        const ssize_t n = ::pread(sourceFd, buffer.data(), size_t(qMin<qint64>(buffer.size(), bound + 1 - copied)),
                                  copied);
        // A read interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.result = CopyOutcome::SourceMissing;
            out.error = QStringLiteral("无法读取文件“%1”：%2。").arg(sourceShown, errnoReason(errno));
            return out;
        }
        if (n == 0)
            break;
        if (copied + n > bound)
            return tooLarge();
        if (!writeAll(temp.fd(), buffer.constData(), size_t(n), target))
            return failed(errno);
        copied += n;
    }
    // The source measured again: a copy shorter or longer than the file it was taken from never
    // replaces the target.
    struct stat after;
    if (::fstat(sourceFd, &after) != 0 || after.st_size != copied || ::fstat(temp.fd(), &after) != 0
        || after.st_size != copied) {
        out.result = CopyOutcome::Failed;
        out.error = QStringLiteral("无法把文件“%1”复制到“%2”：复制时文件被改动了。").arg(sourceShown, target);
        return out;
    }
    ::fchmod(temp.fd(), ss.st_mode & 0777);
    const struct timespec times[2] = {ss.st_atim, ss.st_mtim};
    ::futimens(temp.fd(), times);
    if (!temp.commit(place.name, durability))
        return failed(temp.error());
    // The rename changed the folder's time; telling the cache spares the next look-up in this
    // folder a new read.
    names_.added(place.folder.get(), place.name);
    out.result = CopyOutcome::Copied;
    out.copiedSize = copied;
    return out;
}

void copyFileInto(const QString& source, HeldFolder& folder, const QString& relative, Durability durability)
{
    const QString from = nativePath(source);
    // The source is opened following links, since the caller chose it. O_NONBLOCK keeps a pipe
    // from hanging the open, and copyInto then refuses anything that is not a regular file.
    const FileHandle in(::open(fileNameBytes(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const std::optional<QStringList> names = HeldFolder::namesOf(relative);
    // The target's path as text, built from the relative path for messages only.
    const QString target = folder.path() + u'/' + shownPath(storedForm(relative).replace(u'\\', u'/'));
    if (!in.isOpen())
        throw PlatformError(QStringLiteral("无法读取文件“%1”：%2。").arg(from, errnoReason(errno)));
    if (!names)
        throw PlatformError(QStringLiteral("无法写入文件“%1”：它不在文件夹“%2”中。").arg(target, folder.path()));
    const HeldPlace place = folder.placeFor(*names, true);
    switch (place.state) {
    case HeldPlace::Found:
        break;
    case HeldPlace::ThroughLink:
        throw PlatformError(QStringLiteral("无法写入文件“%1”：“%2”是一个链接，不经过链接写入文件。")
                                .arg(target, folder.path() + u'/' + place.link));
    case HeldPlace::TooLong:
        throw PlatformError(QStringLiteral("无法写入文件“%1”：路径太长。").arg(target));
    // Covers Missing, Failed and NotAFile; an error of 0 or ENOENT is told as a missing folder.
    default:
        throw PlatformError(QStringLiteral("无法写入文件“%1”：%2。")
                                .arg(target, place.error == 0 || place.error == ENOENT
                                                 ? QStringLiteral("它所在的文件夹不存在")
                                                 : errnoReason(place.error)));
    }
    const CopyOutcome outcome = folder.copyInto(in.get(), from, place, durability);
    // SameFile is no failure: the file already stands at the target.
    if (!outcome.ok() && outcome.result != CopyOutcome::SameFile)
        throw PlatformError(outcome.error);
}
