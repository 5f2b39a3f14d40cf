#include "viewer/picture_prefetch.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/yielding_thread.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"
#include "viewer/decode_gate.h"
#include "viewer/decode_room.h"
#include "viewer/picture_file_loader.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

bool ownKind(const QString& path)
{
    const PictureKind named = pictureKindOf(path);
    return named == PictureKind::Ptt || named == PictureKind::Pst;
}

// A picture of any kind but the program's own as the viewer's loader reads it: a JPEG at the
// largest reduction that covers the size, a drawing fitted into it, any other picture whole.
ScaledPicture loadToCover(const QString& nativePath, QSize cover)
{
    PictureLoadOptions options;
    options.jpegCover = cover;
    const PictureLoadResult result = pictureFileLoader().LoadPictureFile(nativePath, options);
    if (!result.loaded())
        throw PlatformError(QStringLiteral("“%1”不是图片").arg(shownPath(nativePath)));
    return ScaledPicture{result.image, result.naturalSize, QRect(), result.incomplete};
}

}  // namespace

PicturePrefetch::PicturePrefetch(QObject* parent, int capacity, DecodeRoom& room)
    : QObject(parent), capacity_(qMax(1, capacity)), room_(room)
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
    if (ownKind(path))
        return;
    const QString native = nativePath(path);
    const std::optional<FileStamp> stamp = stampOf(native);
    if (!stamp)
        return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->nativePath == native && it->stamp == *stamp && asCover(*it, cover)) {
            entries_.splice(entries_.begin(), entries_, it);
            return;
        }
    }
    // Only a JPEG is decoded smaller and a drawing drawn at a size; any other picture is decoded
    // whole, which serves every size.
    const QByteArray format = pictureFormatOfName(native).name;
    const bool drawing = isDrawingFormat(format);
    const QSize decodeFor = format == "jpeg" || drawing ? cover : QSize();
    start(
        Entry{native, *stamp, decodeFor, QSize(), QSize(), drawing, {}, {}},
        [decodeFor](const QString& file) { return readJpegToCover(file, decodeFor); }, decodeFor);
}

void PicturePrefetch::prefetchJpeg(const QString& path, QSize window, QSize fit, const Read& read)
{
    // Of a picture of another kind, best fit's is the whole picture scaled once to its place;
    // any other decode, the whole picture.
    if ((pictureKindOf(path) != PictureKind::Jpg && fit.isEmpty()) || (window.isEmpty() && fit.isEmpty())
        || ownKind(path)) {
        prefetch(path, fit);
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
        start(Entry{native, *stamp, QSize(), window, fit, false, {}, {}}, read, fit);
}

void PicturePrefetch::prefetchFitted(const QString& path, QSize box)
{
    prefetchJpeg(path, QSize(), box, [box](const QString& native) { return readJpegFitted(native, box); });
}

void PicturePrefetch::prefetchShown(const QString& path, QSize window)
{
    prefetchJpeg(path, window, QSize(), [window](const QString& native) { return readJpegShownPart(native, window); });
}

void PicturePrefetch::start(Entry entry, Read read, QSize cover)
{
    auto promise = std::make_shared<std::promise<Result>>();
    entry.result = promise->get_future().share();
    entry.dropped = std::make_shared<std::atomic<bool>>(false);
    const QString native = entry.nativePath;
    pool_.start([this, promise, native, cover, fit = entry.fit, dropped = entry.dropped, read = std::move(read)] {
        Result result;
        if (*dropped) {
            promise->set_value(std::move(result));
            return;
        }
        yieldToWindow(Yielding::Decodes);
        passDecodeGate(native);
        // A JPEG by its content is read as asked; any other picture, and a JPEG that cannot be
        // read so, as the viewer's loader reads it, which says what is wrong with it.
        try {
            if (pictureKindOfFile(native) == PictureKind::Jpg)
                result.picture = read(native);
        } catch (...) {
        }
        // Any other picture is decoded whole: it waits for room beside the viewer's other decodes,
        // before the manager's thumbnails, as it is what the browser shows. One dropped meanwhile
        // is not decoded, but its landing is said as a finished one's is, for a window that may
        // have waited on it.
        qint64 bytes = 0;
        bool gaveUp = false;
        if (!result.picture) {
            bytes = decodeBytes(native, cover);
            gaveUp = !room_.take(room_.line(DecodeRoom::Place::Ahead), bytes, [&] { return dropped->load(); });
        }
        const auto giveBack = qScopeGuard([&] {
            if (!gaveUp)
                room_.give(bytes);
        });
        try {
            if (!result.picture && !gaveUp) {
                result.picture = loadToCover(native, cover);
                // As the launcher's first frame shows it.
                if (!fit.isEmpty() && pictureKindOfFile(native) == PictureKind::Other)
                    result.picture->image = bestFitImage(result.picture->image, result.picture->naturalSize, fit);
            }
        } catch (const PlatformError& error) {
            result.error = error.message();
        } catch (...) {
            result.error = QStringLiteral("无法读取图片“%1”").arg(shownPath(native));
        }
        promise->set_value(std::move(result));
        // The object outlives every worker (its end waits for them); a landing posted to it and
        // not handed over yet goes with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                keepWithinBytes();
                if (onLanded)
                    onLanded();
            },
            Qt::QueuedConnection);
    });
    entries_.push_front(std::move(entry));
    while (int(entries_.size()) > capacity_) {
        drop(entries_.back());
        entries_.pop_back();
    }
}

void PicturePrefetch::keepWithinBytes()
{
    qint64 held = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool ready = it->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready && it->result.get().picture)
            held += it->result.get().picture->image.sizeInBytes();
        // The newest picture stays, however large.
        if (held > kHeldBytes && it != entries_.begin()) {
            drop(*it);
            it = entries_.erase(it);
            continue;
        }
        ++it;
    }
}

PicturePrefetch::Outcome PicturePrefetch::firstOutcome(const QString& path, const Matches& matches, bool wait) const
{
    const QString native = nativePath(path);
    const std::optional<FileStamp> stamp = stampOf(native);
    if (!stamp)
        return {};
    Outcome found;
    for (const Entry& entry : entries_) {
        if (entry.nativePath != native || entry.stamp != *stamp || !matches(entry))
            continue;
        if (!wait && entry.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            found.state = Outcome::Running;
            continue;
        }
        const Result& result = entry.result.get();
        // The file may have changed while it was read.
        if (stampOf(native) != entry.stamp)
            continue;
        if (result.picture)
            return Outcome{Outcome::Decoded, result.picture, QString()};
        if (found.state == Outcome::None)
            found = Outcome{Outcome::Failed, std::nullopt, result.error};
    }
    return found;
}

bool PicturePrefetch::coverServesFit(const QString& path)
{
    // Best fit draws a JPEG or a bitmap as it was decoded, a picture of Qt's readers scaled once.
    const PictureKind named = pictureKindOf(path);
    return named == PictureKind::Jpg || named == PictureKind::Bmp;
}

bool PicturePrefetch::asCover(const Entry& entry, QSize cover)
{
    return entry.window.isEmpty() && entry.fit.isEmpty()
           && (entry.drawing ? entry.cover == cover : covers(entry.cover, cover));
}

PicturePrefetch::Outcome PicturePrefetch::outcome(const QString& path, QSize cover) const
{
    return firstOutcome(
        path, [cover](const Entry& entry) { return asCover(entry, cover); }, false);
}

PicturePrefetch::Outcome PicturePrefetch::outcomeFitted(const QString& path, QSize box) const
{
    const Outcome fitted = firstOutcome(
        path, [box](const Entry& entry) { return entry.fit == box; }, false);
    if (fitted.state == Outcome::Decoded || fitted.state == Outcome::Failed || !coverServesFit(path))
        return fitted;
    const Outcome cover = outcome(path, box);
    return cover.state == Outcome::None ? fitted : cover;
}

PicturePrefetch::Outcome PicturePrefetch::outcomeShown(const QString& path, QSize window) const
{
    Outcome part;
    if (!window.isEmpty()) {
        part = firstOutcome(
            path, [window](const Entry& entry) { return entry.window == window; }, false);
        if (part.state == Outcome::Decoded || part.state == Outcome::Failed)
            return part;
    }
    const Outcome whole = outcome(path, QSize());
    return whole.state == Outcome::None ? part : whole;
}

std::optional<ScaledPicture> PicturePrefetch::taken(const QString& path, const Matches& matches) const
{
    return firstOutcome(path, matches, true).picture;
}

std::optional<ScaledPicture> PicturePrefetch::take(const QString& path, QSize cover)
{
    return taken(path, [cover](const Entry& entry) { return asCover(entry, cover); });
}

std::optional<ScaledPicture> PicturePrefetch::takeFitted(const QString& path, QSize box)
{
    std::optional<ScaledPicture> fitted = taken(path, [box](const Entry& entry) { return entry.fit == box; });
    if (!fitted && coverServesFit(path))
        fitted = take(path, box);
    return fitted;
}

std::optional<ScaledPicture> PicturePrefetch::takeShown(const QString& path, QSize window)
{
    if (!window.isEmpty()) {
        const auto forWindow = [window](const Entry& entry) { return entry.window == window; };
        if (std::optional<ScaledPicture> part = taken(path, forWindow))
            return part;
    }
    return take(path, QSize());
}

void PicturePrefetch::drop(Entry& entry)
{
    *entry.dropped = true;
    // A decode waiting for room hears that it is no longer wanted.
    room_.recheck();
}

void PicturePrefetch::clear()
{
    for (Entry& entry : entries_)
        drop(entry);
    entries_.clear();
}

void PicturePrefetch::waitForDone()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
