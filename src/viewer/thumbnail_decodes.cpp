#include "viewer/thumbnail_decodes.h"

#include "viewer/picture_file_loader.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The picture a file holds, whatever its name says, decoded to cover the size. The program's own
// kinds never come here: they may ask for a password.
std::optional<Picture> thumbnailOf(const QString& path, QSize cover)
{
    const PictureKind named = pictureKindOf(path);
    if (named == PictureKind::Ptt || named == PictureKind::Pst)
        return std::nullopt;
    try {
        PictureLoadOptions options;
        options.jpegCover = cover;
        const PictureLoadResult picture = pictureFileLoader().LoadPictureFile(path, options);
        if (picture.loaded())
            return Picture(picture.image);
    } catch (...) {
        // Unreadable: the slot stays empty, and nothing is said.
    }
    return std::nullopt;
}

}  // namespace

ThumbnailDecodes::ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent)
    : QObject(parent), cover_(cover), arrival_(std::move(arrival))
{
    pool_.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

ThumbnailDecodes::~ThumbnailDecodes()
{
    pool_.clear();
    pool_.waitForDone();
}

void ThumbnailDecodes::request(int target, const QString& path)
{
    const quint64 request = ++requests_;
    waiting_.insert(target, request);
    const QSize cover = cover_;
    // The object outlives every worker (its end waits for them); a picture posted to it and not
    // taken yet goes with it.
    pool_.start([this, target, request, path, cover] {
        const std::optional<Picture> picture = thumbnailOf(path, cover);
        QMetaObject::invokeMethod(
            this, [this, target, request, picture] { arrive(target, request, picture); }, Qt::QueuedConnection);
    });
}

void ThumbnailDecodes::forget(int target)
{
    waiting_.remove(target);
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
