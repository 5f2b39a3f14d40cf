#include "viewer/thumbnail_decodes.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"
#include "platform/core/yielding_thread.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"
#include "viewer/decode_gate.h"
#include "viewer/picture_file_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThread>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace {

// Enough of a file's start for its reader to find the picture's size behind the metadata.
constexpr qint64 kHeadBytes = 256 * 1024;

// What decoding the file for a thumbnail of the size holds at most: its bytes, read whole, and
// the pixels decoded (a JPEG's reduced, any other picture's whole, a drawing's fitted). Zero
// when the picture's size cannot be told beforehand.
qint64 decodeBytes(const QString& nativePath, QSize cover)
{
    struct stat st;
    if (::stat(fileNameBytes(nativePath).constData(), &st) != 0)
        return 0;
    QByteArray head = readFileHead(nativePath, kHeadBytes);
    const PictureFormat format = pictureFormatOf(head, nativePath);
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.name);
    QSize pixels = reader.size();
    if (pixels.isEmpty())
        return 0;
    if (format.name == "jpeg") {
        const int reduction = jpegScaleToCover(pixels, cover);
        pixels = QSize((pixels.width() + reduction - 1) / reduction, (pixels.height() + reduction - 1) / reduction);
    } else if (isDrawingFormat(format.name)) {
        pixels = pixels.scaled(cover, Qt::KeepAspectRatio);
    }
    return qint64(st.st_size) + qint64(pixels.width()) * pixels.height() * 4;
}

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

// The bytes the decodes hold, and the request each target waits for, shared with the workers.
struct ThumbnailDecodes::Budget {
    std::mutex mutex;
    std::condition_variable roomMade;
    qint64 bound = 0;
    qint64 held = 0;
    qint64 peak = 0;
    QHash<int, quint64> wanted;
    std::set<quint64> inLine;  // the wanted requests that have no room yet, oldest first

    bool stillWanted(int target, quint64 request) const { return wanted.value(target) == request; }

    // Waits until the bytes fit beside those held (or nothing else is held) and every request
    // asked before has room, so that thumbnails waiting for room land in the order of the page;
    // false, holding nothing, when the request is no longer wanted meanwhile. Unknown bytes take
    // the whole bound.
    bool hold(int target, quint64 request, qint64& bytes)
    {
        if (bytes <= 0)
            bytes = bound;
        std::unique_lock lock(mutex);
        roomMade.wait(lock, [&] {
            return !stillWanted(target, request)
                   || (*inLine.begin() == request && (held == 0 || held + bytes <= bound));
        });
        inLine.erase(request);
        // The next in line may fit beside this one, or have room this one leaves.
        roomMade.notify_all();
        if (!stillWanted(target, request))
            return false;
        held += bytes;
        peak = qMax(peak, held);
        return true;
    }

    void release(qint64 bytes)
    {
        {
            std::lock_guard lock(mutex);
            held -= bytes;
        }
        roomMade.notify_all();
    }

    void want(int target, std::optional<quint64> request)
    {
        {
            std::lock_guard lock(mutex);
            if (const auto earlier = wanted.constFind(target); earlier != wanted.cend())
                inLine.erase(*earlier);
            if (request) {
                wanted.insert(target, *request);
                inLine.insert(*request);
            } else {
                wanted.remove(target);
            }
        }
        roomMade.notify_all();
    }

    bool isWanted(int target, quint64 request)
    {
        std::lock_guard lock(mutex);
        return stillWanted(target, request);
    }
};

ThumbnailDecodes::ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent, qint64 byteBound)
    : QObject(parent), cover_(cover), arrival_(std::move(arrival)), budget_(std::make_shared<Budget>())
{
    budget_->bound = byteBound;
    pool_.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

ThumbnailDecodes::~ThumbnailDecodes()
{
    pool_.clear();
    for (auto it = waiting_.cbegin(); it != waiting_.cend(); ++it)
        budget_->want(it.key(), std::nullopt);
    pool_.waitForDone();
}

void ThumbnailDecodes::request(int target, const QString& path)
{
    const quint64 request = ++requests_;
    waiting_.insert(target, request);
    budget_->want(target, request);
    const QSize cover = cover_;
    const std::shared_ptr<Budget> budget = budget_;
    // The object outlives every worker (its end waits for them); a picture posted to it and not
    // taken yet goes with it.
    pool_.start([this, budget, target, request, path, cover] {
        // A page turned again before this decode began: it never does.
        if (!budget->isWanted(target, request))
            return;
        yieldToWindow(Yielding::Decodes);
        passDecodeGate(path);
        const QString native = nativePath(path);
        qint64 bytes = decodeBytes(native, cover);
        if (!budget->hold(target, request, bytes))
            return;
        const std::optional<Picture> picture = thumbnailOf(path, cover);
        // Posted before the room is given up, so that the next in line arrives after it.
        QMetaObject::invokeMethod(
            this, [this, target, request, picture] { arrive(target, request, picture); }, Qt::QueuedConnection);
        budget->release(bytes);
    });
}

void ThumbnailDecodes::forget(int target)
{
    waiting_.remove(target);
    budget_->want(target, std::nullopt);
}

void ThumbnailDecodes::arrive(int target, quint64 request, const std::optional<Picture>& picture)
{
    if (waiting_.value(target) != request)
        return;
    waiting_.remove(target);
    budget_->want(target, std::nullopt);
    arrival_(target, picture);
}

void ThumbnailDecodes::waitForDone()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

qint64 ThumbnailDecodes::peakBytes() const
{
    std::lock_guard lock(budget_->mutex);
    return budget_->peak;
}
