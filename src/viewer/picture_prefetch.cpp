#include "viewer/picture_prefetch.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"
#include "platform/picture.h"
#include "viewer/picture_file_loader.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

// Runs a decode on a worker thread.
template <class Read>
std::optional<ScaledPicture> decodeGuarded(Read&& read)
{
    try {
        return read();
    } catch (...) {
        // The user's own step decodes the file again and reports what went wrong.
        return std::nullopt;
    }
}

std::optional<ScaledPicture> decode(const QString& nativePath, PictureKind kind, QSize cover)
{
    return decodeGuarded([&] {
        if (kind == PictureKind::Jpg)
            return readJpegToCover(nativePath, cover);
        ScaledPicture picture;
        picture.image = Picture::load(nativePath).image();
        picture.naturalSize = picture.image.size();
        return picture;
    });
}

}  // namespace

PicturePrefetch::PicturePrefetch(QObject* parent, int capacity) : QObject(parent), capacity_(qMax(1, capacity))
{
    // One picture ahead is what the viewer asks for; a second thread lets a new request start
    // while a stale one finishes.
    pool_.setMaxThreadCount(2);
}

PicturePrefetch::~PicturePrefetch()
{
    pool_.waitForDone();
}

std::optional<PicturePrefetch::FileStamp> PicturePrefetch::stampOf(const QString& nativePath)
{
    struct stat st;
    if (::stat(fileNameBytes(nativePath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.size = st.st_size;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    return stamp;
}

bool PicturePrefetch::covers(QSize decodedFor, QSize wanted)
{
    // An empty size stands for the whole picture, which covers everything.
    if (decodedFor.isEmpty())
        return true;
    if (wanted.isEmpty())
        return false;
    return decodedFor.width() >= wanted.width() && decodedFor.height() >= wanted.height();
}

void PicturePrefetch::prefetch(const QString& path, QSize cover)
{
    const PictureKind kind = pictureKindOf(path);
    if (kind != PictureKind::Jpg && kind != PictureKind::Bmp)
        return;
    const QString native = nativePath(path);
    const std::optional<FileStamp> stamp = stampOf(native);
    if (!stamp)
        return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->nativePath == native && it->stamp == *stamp && it->window.isEmpty() && it->fit.isEmpty()
            && covers(it->cover, cover)) {
            entries_.splice(entries_.begin(), entries_, it);
            return;
        }
    }

    start(Entry{native, *stamp, kind == PictureKind::Bmp ? QSize() : cover, QSize(), QSize(), {}},
          [native, kind, cover] { return decode(native, kind, cover); });
}

void PicturePrefetch::prefetchJpeg(const QString& path, QSize window, QSize fit, const Read& read)
{
    if (pictureKindOf(path) != PictureKind::Jpg || (window.isEmpty() && fit.isEmpty())) {
        prefetch(path, QSize());
        return;
    }
    const QString native = nativePath(path);
    const std::optional<FileStamp> stamp = stampOf(native);
    if (!stamp)
        return;
    const bool started = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.nativePath == native && entry.stamp == *stamp && entry.window == window && entry.fit == fit;
    });
    if (!started)
        start(Entry{native, *stamp, QSize(), window, fit, {}},
              [native, read] { return decodeGuarded([&] { return read(native); }); });
}

void PicturePrefetch::prefetchFitted(const QString& path, QSize box)
{
    prefetchJpeg(path, QSize(), box, [box](const QString& native) { return readJpegFitted(native, box); });
}

void PicturePrefetch::prefetchShown(const QString& path, QSize window)
{
    prefetchJpeg(path, window, QSize(), [window](const QString& native) { return readJpegShownPart(native, window); });
}

void PicturePrefetch::start(Entry entry, Decode decode)
{
    auto promise = std::make_shared<std::promise<std::optional<ScaledPicture>>>();
    entry.result = promise->get_future().share();
    pool_.start([promise, decode = std::move(decode)] { promise->set_value(decode()); });
    entries_.push_front(std::move(entry));
    while (int(entries_.size()) > capacity_)
        entries_.pop_back();
}

std::optional<ScaledPicture> PicturePrefetch::resultOf(const Entry& entry)
{
    const std::optional<ScaledPicture> picture = entry.result.get();
    // The file may have changed while it was read.
    if (picture && stampOf(entry.nativePath) == entry.stamp)
        return picture;
    return std::nullopt;
}

std::optional<ScaledPicture> PicturePrefetch::firstResult(const QString& path,
                                                          const std::function<bool(const Entry&)>& matches) const
{
    const QString native = nativePath(path);
    const std::optional<FileStamp> stamp = stampOf(native);
    if (!stamp)
        return std::nullopt;
    for (const Entry& entry : entries_) {
        if (entry.nativePath != native || entry.stamp != *stamp || !matches(entry))
            continue;
        if (std::optional<ScaledPicture> picture = resultOf(entry))
            return picture;
    }
    return std::nullopt;
}

std::optional<ScaledPicture> PicturePrefetch::take(const QString& path, QSize cover)
{
    return firstResult(path, [cover](const Entry& entry) {
        return entry.window.isEmpty() && entry.fit.isEmpty() && covers(entry.cover, cover);
    });
}

std::optional<ScaledPicture> PicturePrefetch::takeFitted(const QString& path, QSize box)
{
    if (std::optional<ScaledPicture> fitted = firstResult(path, [box](const Entry& entry) { return entry.fit == box; }))
        return fitted;
    return take(path, box);
}

std::optional<ScaledPicture> PicturePrefetch::takeShown(const QString& path, QSize window)
{
    if (!window.isEmpty()) {
        const auto forWindow = [window](const Entry& entry) { return entry.window == window; };
        if (std::optional<ScaledPicture> part = firstResult(path, forWindow))
            return part;
    }
    return take(path, QSize());
}

void PicturePrefetch::waitForDone()
{
    pool_.waitForDone();
}
