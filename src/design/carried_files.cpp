/*
 * Carries the files of a saved design from one held folder to another. Each source is opened
 * through HeldFolder and checked against its size bound before the place it goes to is looked at
 * or made. lookAtTargets only inspects, telling for each file whether its place is free, holds the
 * same bytes, holds other bytes or cannot be used. carryFiles copies, adding each written file to
 * the caller's FlushBatch. Both add one report line to *leftOut for each file that cannot come, go
 * on with the rest, and return one entry per file in the order given.
 */
#include "design/carried_files.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_stamp.h"
#include "platform/core/held_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

QString placeReason(const HeldPlace& place)
{
    switch (place.state) {
    case HeldPlace::ThroughLink:
        return QStringLiteral("“%1”是一个符号链接").arg(place.link);
    case HeldPlace::NotAFile:
        return QStringLiteral("它不是普通文件（是管道、套接字或设备）");
    case HeldPlace::TooLong:
        return QStringLiteral("路径太长");
    case HeldPlace::Failed:
        return errnoReason(place.error);
    case HeldPlace::Missing:
    // Missing and Found both fall through to the missing-file reason.
    case HeldPlace::Found:
        break;
    }
    return QStringLiteral("文件不存在");
}

namespace {

// Opens the file to carry, a regular file within its bound; empty when it is open in file,
// else why not.
QString openSource(HeldFolder& from, const DesignFileCopy& carried, FileHandle& file)
{
    const HeldPlace place = from.openFile(carried.from, file);
    if (!place.found())
        return placeReason(place);
    // The size is taken from the open handle, so the file measured is the one that will be read.
    struct stat st;
    if (::fstat(file.get(), &st) != 0)
        return errnoReason(errno);
    // A file exactly at its bound still passes; only a size above it is refused.
    if (st.st_size > carried.bound)
        return tooLargeReason(carried.bound);
    return {};
}

// Compares sizes first, then reads both files in 1 MiB blocks with pread at the same offset,
// leaving each handle's file position untouched.
bool sameBytes(int a, int b)
{
    struct stat sa;
    struct stat sb;
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    QByteArray left(1 << 20, Qt::Uninitialized);
    QByteArray right(1 << 20, Qt::Uninitialized);
    for (qint64 at = 0; at < sa.st_size;) {
        // A short read of n bytes is matched by reading exactly n from the other file. A read of 0
        // or an error before st_size is reached counts as different, for example when a file
        // shrank after fstat.
        const ssize_t n = ::pread(a, left.data(), size_t(left.size()), at);
        if (n <= 0 || ::pread(b, right.data(), size_t(n), at) != n
            || std::memcmp(left.constData(), right.constData(), size_t(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

CarriedTarget lookAtTarget(HeldFolder& to, const DesignFileCopy& carried, int source, QString* why)
{
    const HeldPlace place = to.placeFor(carried.to, false);
    if (place.state == HeldPlace::Missing)
        return CarriedTarget::Absent;
    if (!place.found()) {
        *why = placeReason(place);
        return CarriedTarget::LeftOut;
    }
    struct stat st;
    // With AT_SYMLINK_NOFOLLOW, a link at the place is examined itself rather than followed. A
    // stat failure here is taken as no file.
    if (::fstatat(place.folder.get(), place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return CarriedTarget::Absent;
    // A folder standing at the place cannot be replaced by a file, so the file is left out with
    // the EISDIR reason.
    if (S_ISDIR(st.st_mode)) {
        *why = errnoReason(EISDIR);
        return CarriedTarget::LeftOut;
    }
    const FileHandle there(
        ::openat(place.folder.get(), place.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // Anything that is not a regular file, or cannot be opened, counts as Differs and never as
    // Same. O_NONBLOCK keeps the open of a pipe from waiting for a writer.
    return there.isOpen() && S_ISREG(st.st_mode) && sameBytes(source, there.get()) ? CarriedTarget::Same
                                                                                   : CarriedTarget::Differs;
}

}  // namespace

qint64 boundOfDesignFile(const QString& name)
{
    // Decided by suffix alone, in any letter case: "PAGE.INI" gets the settings bound.
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return kTextFileBound;
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return kSettingsFileBound;
    return kWholeFileBound;
}

QString leftOutLine(const QString& shown, const QString& why)
{
    return QStringLiteral("“%1”：%2").arg(shown, why);
}

QList<CarriedTarget> lookAtTargets(HeldFolder& from, HeldFolder& to, const QList<DesignFileCopy>& files,
                                   QStringList* leftOut)
{
    QList<CarriedTarget> targets;
    for (const DesignFileCopy& carried : files) {
        FileHandle source;
        QString why = openSource(from, carried, source);
        // The target is looked at only once the source has opened. The same why string carries the
        // reason from either step.
        const CarriedTarget target = why.isEmpty() ? lookAtTarget(to, carried, source.get(), &why)
                                                   : CarriedTarget::LeftOut;
        if (target == CarriedTarget::LeftOut)
            leftOut->append(leftOutLine(carried.shown, why));
        targets.append(target);
    }
    return targets;
}

QList<bool> carryFiles(HeldFolder& from, HeldFolder& to, const QList<DesignFileCopy>& files, FlushBatch& batch,
                       QStringList* leftOut)
{
    QList<bool> came;
    for (const DesignFileCopy& carried : files) {
        // The false entry is appended first, so every continue still leaves exactly one entry per
        // file.
        came.append(false);
        FileHandle source;
        const QString why = openSource(from, carried, source);
        if (!why.isEmpty()) {
            leftOut->append(leftOutLine(carried.shown, why));
            continue;
        }
        const HeldPlace place = to.placeFor(carried.to, true);
        if (!place.found()) {
            leftOut->append(leftOutLine(carried.shown, placeReason(place)));
            continue;
        }
        const CopyOutcome outcome = to.copyInto(source.get(), carried.shown, place, Durability::FlushLater,
                                                carried.bound);
        // Only a successful copy joins the batch. A SameFile outcome counts as come, with no batch
        // entry and no report line.
        if (outcome.ok())
            batch.add(to.path() + u'/' + place.shown);
        else if (outcome.result != CopyOutcome::SameFile)
            leftOut->append(outcome.error);
        came.last() = outcome.ok() || outcome.result == CopyOutcome::SameFile;
    }
    return came;
}
