#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// The longest the window thread's event loop kept a user waiting, in wall time: while it lives, a
// timer is due every millisecond and each time posts an event; a timer that fires late, or an
// event delivered late, is a wait. A loop that waits on a decode, a lock or a disk uses no CPU,
// so only wall time shows it.
class LoopWaits : public QObject {
public:
    LoopWaits();

    // The longest wait so far, in milliseconds.
    double longestMs() const { return longestMs_; }

protected:
    void customEvent(QEvent* event) override;

private:
    void tick();
    void note(double waitMs);

    QElapsedTimer clock_;
    QTimer timer_;
    qint64 lastTickNs_ = 0;
    double longestMs_ = 0;
};

// Runs the calling thread's event loop until done() holds, and at most timeoutMs; false on the
// timeout.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs);
