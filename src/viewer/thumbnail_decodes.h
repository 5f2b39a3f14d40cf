#pragma once

#include "platform/picture.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// Thumbnails decoded on worker threads while the window goes on, and handed to the window's
// thread as they arrive, little larger than what covers the size they are shown at. Each decode is for a target,
// a place that shows one picture at a time: a new request for a target makes what an earlier one
// gives arrive nowhere, and an earlier one that has not begun never does. A worker touches only
// the file and its result.
//
// The pixels the decodes hold at once are bounded, not the number of decodes: a JPEG is decoded
// at the largest reduction that covers the size, which costs little; a picture of a kind decoded
// whole waits until the bound has room for it, and one larger than the bound is decoded alone.
// Room is given in the order of the requests, so thumbnails that wait land in the page's order.
class ThumbnailDecodes : public QObject {
public:
    // Called on the window's thread with the picture, or nullopt when the file cannot be read
    // as a picture.
    using Arrival = std::function<void(int target, const std::optional<Picture>& picture)>;

    // The bytes the decodes of the picture manager hold at once, at most (besides a single
    // picture larger than that).
    static constexpr qint64 kDefaultByteBound = 128 * 1024 * 1024;

    ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent = nullptr, qint64 byteBound = kDefaultByteBound);
    ~ThumbnailDecodes() override;

    // Starts decoding the file for the target, replacing the target's earlier request.
    void request(int target, const QString& path);
    // Forgets the target's request: nothing arrives for it.
    void forget(int target);
    // Whether a picture is still to arrive for the target.
    bool waiting(int target) const { return waiting_.contains(target); }
    // Waits until every request has been decoded and has arrived.
    void waitForDone();
    // The most bytes the decodes held at once so far, by their estimate (the file's bytes and
    // the pixels decoded).
    qint64 peakBytes() const;

private:
    struct Budget;
    void arrive(int target, quint64 request, const std::optional<Picture>& picture);

    QSize cover_;
    Arrival arrival_;
    QHash<int, quint64> waiting_;  // the request each target waits for
    quint64 requests_ = 0;
    std::shared_ptr<Budget> budget_;
    QThreadPool pool_;
};
