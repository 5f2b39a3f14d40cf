#include "viewer/thumbnail_decodes.h"

#include "platform/core/stored_path.h"
#include "platform/core/yielding_thread.h"
#include "viewer/decode_gate.h"
#include "viewer/picture_file_loader.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace {

// The picture a file holds, whatever its name says, as small as it can be while it covers the
// size: a JPEG decoded at a reduction, any other picture that covers twice the size scaled down
// to cover it. The program's own kinds never come here: they may ask for a password.
std::optional<Picture> thumbnailOf(const QString& path, QSize cover)
{
    const PictureKind named = pictureKindOf(path);
    if (named == PictureKind::Ptt || named == PictureKind::Pst)
        return std::nullopt;
    try {
        PictureLoadOptions options;
        options.jpegCover = cover;
        const PictureLoadResult picture = pictureFileLoader().LoadPictureFile(path, options);
        if (!picture.loaded())
            return std::nullopt;
        const QImage& image = picture.image;
        if (image.width() < 2 * cover.width() || image.height() < 2 * cover.height())
            return Picture(image);
        return Picture(image.scaled(cover, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    } catch (...) {
        // Unreadable: the slot stays empty, and nothing is said.
    }
    return std::nullopt;
}

}  // namespace

// The request each target waits for, shared with the workers.
struct ThumbnailDecodes::Wanted {
    std::mutex mutex;
    QHash<int, quint64> requests;

    bool is(int target, quint64 request)
    {
        std::lock_guard lock(mutex);
        return requests.value(target) == request;
    }

    // Makes the request the target's (none for nullopt); gives the earlier one, if any.
    std::optional<quint64> replace(int target, std::optional<quint64> request)
    {
        std::lock_guard lock(mutex);
        const std::optional<quint64> earlier = requests.contains(target) ? std::optional(requests.value(target))
                                                                         : std::nullopt;
        if (request)
            requests.insert(target, *request);
        else
            requests.remove(target);
        return earlier;
    }
};

ThumbnailDecodes::ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent, DecodeRoom& room)
    : QObject(parent), cover_(cover), arrival_(std::move(arrival)), room_(room), wanted_(std::make_shared<Wanted>())
{
    pool_.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

ThumbnailDecodes::~ThumbnailDecodes()
{
    pool_.clear();
    for (const int target : waiting_.keys())
        forget(target);
    pool_.waitForDone();
}

void ThumbnailDecodes::request(int target, const QString& path)
{
    // The request is its place in the room's line: room is given in the order asked.
    const quint64 request = room_.line();
    waiting_.insert(target, request);
    if (const std::optional<quint64> earlier = wanted_->replace(target, request))
        room_.leave(*earlier);
    const QSize cover = cover_;
    const std::shared_ptr<Wanted> wanted = wanted_;
    DecodeRoom* room = &room_;
    // The object outlives every worker (its end waits for them); a picture posted to it and not
    // taken yet goes with it.
    pool_.start([this, wanted, room, target, request, path, cover] {
        // A page turned again before this decode began: it never does.
        if (!wanted->is(target, request))
            return;
        yieldToWindow(Yielding::Decodes);
        passDecodeGate(path);
        qint64 bytes = decodeBytes(nativePath(path), cover);
        if (!room->take(request, bytes, [&] { return !wanted->is(target, request); }))
            return;
        const std::optional<Picture> picture = thumbnailOf(path, cover);
        // Posted before the room is given back, so that the next in line arrives after it.
        QMetaObject::invokeMethod(
            this, [this, target, request, picture] { arrive(target, request, picture); }, Qt::QueuedConnection);
        room->give(bytes);
    });
}

void ThumbnailDecodes::forget(int target)
{
    waiting_.remove(target);
    if (const std::optional<quint64> earlier = wanted_->replace(target, std::nullopt))
        room_.leave(*earlier);
}

void ThumbnailDecodes::arrive(int target, quint64 request, const std::optional<Picture>& picture)
{
    if (waiting_.value(target) != request)
        return;
    forget(target);
    arrival_(target, picture);
}

void ThumbnailDecodes::waitForDone()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
