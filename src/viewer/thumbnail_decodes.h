#pragma once

#include "platform/picture.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// Thumbnails decoded on worker threads while the window goes on, each at about the size shown
// (a JPEG at the largest reduction that covers the size), and handed to the window's thread as
// they arrive. Each decode is for a target, a place that shows one picture at a time: a new
// request for a target makes what an earlier one gives arrive nowhere. A worker touches only
// the file and its result.
class ThumbnailDecodes : public QObject {
public:
    // Called on the window's thread with the picture, or nullopt when the file cannot be read
    // as a picture.
    using Arrival = std::function<void(int target, const std::optional<Picture>& picture)>;

    ThumbnailDecodes(QSize cover, Arrival arrival, QObject* parent = nullptr);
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
    QHash<int, quint64> waiting_;  // the request each target waits for
    quint64 requests_ = 0;
    QThreadPool pool_;
};
