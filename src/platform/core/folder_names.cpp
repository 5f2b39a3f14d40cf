/*
 * Caches, for each folder identified by device and inode, a map from case-folded names to the
 * entries' bytes on disk, so that case-insensitive look-ups read a folder only once. current stats
 * the handle and reads the folder again only when its modification time differs from the one
 * recorded. added inserts a name and records the folder's new time, so a change this process made
 * itself does not force a new read. findNameWithoutCase uses one process-wide FolderNames, guarded
 * by a mutex, while the scope count is above zero; otherwise each look-up reads into a temporary
 * that is dropped afterwards.
 */
#include "platform/core/folder_names.h"

#include "platform/core/file_name_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>

namespace {

bool sameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

QString folded(QStringView name)
{
    return name.toString().toCaseFolded();
}

}  // namespace

void FolderNames::take(Listing& listing, const QByteArray& name)
{
    const QString text = fileNameText(name);
    // Each entry is keyed twice, by its text and by its shown form. On a collision the smaller
    // text in code-unit order is kept: "B.txt" and "b.txt" both fold to "b.txt", and "B.txt" wins
    // whichever comes first in the listing.
    for (const QString& key : {folded(text), folded(fileNameShown(name))}) {
        auto it = listing.byFoldedName.find(key);
        if (it == listing.byFoldedName.end())
            listing.byFoldedName.insert(key, name);
        else if (text < fileNameText(*it))
            *it = name;
    }
}

FolderNames::Listing* FolderNames::current(int folderFd)
{
    struct stat st;
    if (::fstat(folderFd, &st) != 0 || !S_ISDIR(st.st_mode))
        return nullptr;
    // The first sight of a folder creates an empty listing with read false, which forces the read
    // below.
    Listing& listing = listings_[{quint64(st.st_dev), quint64(st.st_ino)}];
    if (listing.read && sameTime(listing.changed, st.st_mtim))
        return &listing;
    // Read on a handle of its own: the caller's keeps its place and stays open.
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    ++reads_;
    listing.read = true;
    listing.byFoldedName.clear();
    listing.changed = st.st_mtim;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            take(listing, name);
    }
    ::closedir(dir);
    return &listing;
}

QByteArray FolderNames::find(int folderFd, QStringView name)
{
    const Listing* listing = current(folderFd);
    return listing ? listing->byFoldedName.value(folded(name)) : QByteArray();
}

void FolderNames::added(int folderFd, const QByteArray& name)
{
    struct stat st;
    if (::fstat(folderFd, &st) != 0)
        return;
    const auto it = listings_.find({quint64(st.st_dev), quint64(st.st_ino)});
    // Only a listing already read is updated; an unknown folder is read whole at its next find.
    if (it == listings_.end())
        return;
    take(*it, name);
    it->changed = st.st_mtim;
}

namespace {

struct SharedNames {
    std::mutex mutex;
    int scopes = 0;
    FolderNames names;
};

SharedNames& sharedNames()
{
    static SharedNames shared;
    return shared;
}

}  // namespace

FolderNamesScope::FolderNamesScope()
{
    SharedNames& shared = sharedNames();
    std::lock_guard lock(shared.mutex);
    ++shared.scopes;
}

FolderNamesScope::~FolderNamesScope()
{
    SharedNames& shared = sharedNames();
    std::lock_guard lock(shared.mutex);
    // The last scope to end drops every listing, so a later scope reads each folder afresh.
    if (--shared.scopes == 0)
        shared.names = FolderNames();
}

QByteArray findNameWithoutCase(const QByteArray& folder, QStringView name)
{
    // An empty folder means the current working directory.
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray found;
    SharedNames& shared = sharedNames();
    {
        std::unique_lock lock(shared.mutex);
        if (shared.scopes > 0) {
            found = shared.names.find(fd, name);
        } else {
            // Without a scope the mutex is let go before the read, so look-ups outside a scope do
            // not wait on one another; the listing is thrown away after this one look-up.
            lock.unlock();
            FolderNames once;
            found = once.find(fd, name);
        }
    }
    ::close(fd);
    return found;
}
