#pragma once

#include <QSize>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

// Room for the bytes that the viewer's decodes hold at once: the picture manager's thumbnails and
// the browser's pictures decoded ahead share it, so that a decode the browser began before the
// manager opened counts against the manager's too. Room is given in the order the places in line
// were taken, the browser's pictures before the manager's thumbnails; a decode larger than the
// room is given it alone.
class DecodeRoom {
public:
    explicit DecodeRoom(qint64 bound) : bound_(bound) {}

    // The viewer's room.
    static DecodeRoom& viewer();
    static constexpr qint64 kViewerBound = 128 * 1024 * 1024;

    // A place in line, after every place of its kind taken before; a place ahead comes before
    // every ordinary one. A place ahead is for a decode already running: the first place in line
    // must belong to one, or the decodes behind it could take every thread and wait for it.
    enum class Place { Ordinary, Ahead };
    quint64 line(Place place = Place::Ordinary);
    // Gives up a place that will take no room (its decode is no longer wanted).
    void leave(quint64 place);
    // Whether the place is still in line: neither given up nor given room.
    bool inLine(quint64 place) const;
    // Waits until the place is first in line and the bytes fit beside those held (or nothing is
    // held), then holds them and leaves the line; bytes of zero or less (not known) take the
    // whole bound. False, holding nothing and out of line, as soon as the place is given up or
    // gone says the decode is no longer wanted: gone is asked with the room locked, whenever the
    // room changes and at recheck.
    bool take(
        quint64 place, qint64& bytes, const std::function<bool()>& gone = [] { return false; });
    // Gives back bytes taken.
    void give(qint64 bytes);
    // Asks the waiting decodes' gone again.
    void recheck();
    // The most bytes held at once so far.
    qint64 peak() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    const qint64 bound_;
    qint64 held_ = 0;
    qint64 peak_ = 0;
    quint64 ahead_ = 0;
    quint64 ordinary_ = quint64(1) << 62;
    std::set<quint64> line_;
};

// What decoding the file (a native path) for a picture that covers the size holds at most: its
// bytes, read whole, and the pixels decoded (a JPEG's reduced, a drawing's fitted, any other
// picture's whole; an empty size: the whole picture). Zero when the picture's size cannot be told
// beforehand.
qint64 decodeBytes(const QString& nativePath, QSize cover);
