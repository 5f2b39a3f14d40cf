#include "viewer/thumbnail_decodes.h"

#include "platform/core/stored_path.h"
#include "platform/core/yielding_thread.h"
#include "viewer/decode_gate.h"
#include "viewer/picture_file_loader.h"

#include <QCoreApplication>
#include <QThread>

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

ThumbnailDecodes::ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent, DecodeRoom& room)
    : QObject(parent), cover_(cover), arrival_(std::move(arrival)), room_(room)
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
    forget(target);
    // The request is its place in the room's line: room is given in the order asked, and a
    // request replaced or forgotten gives its place up.
    const quint64 request = room_.line();
    waiting_.insert(target, request);
    const QSize cover = cover_;
    // The object outlives every worker (its end waits for them); a picture posted to it and not
    // taken yet goes with it.
    pool_.start([this, target, request, path, cover] {
        // A page turned again before this decode began: it never does.
        if (!room_.inLine(request))
            return;
        yieldToWindow(Yielding::Decodes);
        passDecodeGate(path);
        qint64 bytes = decodeBytes(nativePath(path), cover);
        if (!room_.take(request, bytes))
            return;
        const std::optional<Picture> picture = thumbnailOf(path, cover);
        // Posted before the room is given back, so that the next in line arrives after it.
        QMetaObject::invokeMethod(
            this, [this, target, request, picture] { arrive(target, request, picture); }, Qt::QueuedConnection);
        room_.give(bytes);
    });
}

void ThumbnailDecodes::forget(int target)
{
    if (const auto earlier = waiting_.constFind(target); earlier != waiting_.cend()) {
        room_.leave(*earlier);
        waiting_.erase(earlier);
    }
}

void ThumbnailDecodes::arrive(int target, quint64 request, const std::optional<Picture>& picture)
{
    if (waiting_.value(target) != request)
        return;
    waiting_.remove(target);
    arrival_(target, picture);
}

void ThumbnailDecodes::waitForDone()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
