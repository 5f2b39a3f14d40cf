#pragma once

#include "platform/picture.h"
#include "viewer/decode_room.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// Thumbnails decoded on worker threads while the window goes on, and handed to the window's
// thread as they arrive, little larger than what covers the size they are shown at. Each decode is for a target,
// a place that shows one picture at a time: a new request for a target makes what an earlier one
// gives arrive nowhere, and an earlier one that has not begun never does. A worker touches only
// the file and its result.
//
// The bytes the decodes hold at once are bounded by the room they take, not their number: a JPEG
// is decoded at the largest reduction that covers the size, which costs little; a picture of a
// kind decoded whole waits until the room has space for it, and one larger than the room is
// decoded alone. Room is given in the order of the requests, so thumbnails that wait land in the
// page's order.
class ThumbnailDecodes : public QObject {
public:
    // Called on the window's thread with the picture, or nullopt when the file cannot be read
    // as a picture.
    using Arrival = std::function<void(int target, const std::optional<Picture>& picture)>;

    ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent = nullptr, DecodeRoom& room = DecodeRoom::viewer());
    ~ThumbnailDecodes() override;

    // Starts decoding the file for the target, replacing the target's earlier request.
    void request(int target, const QString& path);
    // Forgets the target's request: nothing arrives for it.
    void forget(int target);
    // Whether a picture is still to arrive for the target.
    bool waiting(int target) const { return waiting_.contains(target); }
    // Waits until every request has been decoded and has arrived.
    void waitForDone();

private:
    void arrive(int target, quint64 request, const std::optional<Picture>& picture);

    QSize cover_;
    Arrival arrival_;
    QHash<int, quint64> waiting_;  // the request each target waits for: its place in the room's line
    DecodeRoom& room_;
    QThreadPool pool_;
};
