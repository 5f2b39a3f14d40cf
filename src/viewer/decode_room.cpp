#include "viewer/decode_room.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"

#include <QBuffer>
#include <QImageReader>

#include <sys/stat.h>

DecodeRoom& DecodeRoom::viewer()
{
    // Never destroyed: a decode ahead kept by a static of its own may end after the statics.
    static DecodeRoom* const room = new DecodeRoom(kViewerBound);
    return *room;
}

quint64 DecodeRoom::line(Place kind)
{
    std::lock_guard lock(mutex_);
    const quint64 place = kind == Place::Ahead ? ++ahead_ : ++ordinary_;
    line_.insert(place);
    return place;
}

void DecodeRoom::leave(quint64 place)
{
    {
        std::lock_guard lock(mutex_);
        line_.erase(place);
    }
    changed_.notify_all();
}

bool DecodeRoom::inLine(quint64 place) const
{
    std::lock_guard lock(mutex_);
    return line_.contains(place);
}

bool DecodeRoom::take(quint64 place, qint64& bytes, const std::function<bool()>& gone)
{
    if (bytes <= 0)
        bytes = bound_;
    std::unique_lock lock(mutex_);
    bool wanted = true;
    changed_.wait(lock, [&] {
        wanted = line_.contains(place) && !gone();
        return !wanted || (*line_.begin() == place && (held_ == 0 || held_ + bytes <= bound_));
    });
    line_.erase(place);
    if (wanted) {
        held_ += bytes;
        peak_ = qMax(peak_, held_);
    }
    lock.unlock();
    // The next in line may fit beside this one.
    changed_.notify_all();
    return wanted;
}

void DecodeRoom::give(qint64 bytes)
{
    {
        std::lock_guard lock(mutex_);
        held_ -= bytes;
    }
    changed_.notify_all();
}

void DecodeRoom::recheck()
{
    // Taken and let go, so that a waiter between its question and its wait hears it.
    {
        std::lock_guard lock(mutex_);
    }
    changed_.notify_all();
}

qint64 DecodeRoom::peak() const
{
    std::lock_guard lock(mutex_);
    return peak_;
}

namespace {

// Enough of a file's start for its reader to find the picture's size behind the metadata.
constexpr qint64 kHeadBytes = 256 * 1024;

}  // namespace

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
    if (!cover.isEmpty() && format.name == "jpeg") {
        const int reduction = jpegScaleToCover(pixels, cover);
        pixels = QSize((pixels.width() + reduction - 1) / reduction, (pixels.height() + reduction - 1) / reduction);
    } else if (!cover.isEmpty() && isDrawingFormat(format.name)) {
        pixels = pixels.scaled(cover, Qt::KeepAspectRatio);
    }
    return qint64(st.st_size) + qint64(pixels.width()) * pixels.height() * 4;
}
