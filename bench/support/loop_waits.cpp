/*
 * Measures event-loop stalls from one clock in two ways: each 1 ms tick records how late it came
 * after the previous tick, and it posts a Probe whose delivery delay is recorded too. note keeps
 * only the maximum. runEventsUntil turns the calling thread's loop until a condition holds or a
 * timeout passes.
 */
#include "loop_waits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace {

constexpr int kTickMs = 1;

// An event posted at a time, from the clock of its LoopWaits.
class Probe : public QEvent {
public:
    explicit Probe(qint64 postedNs) : QEvent(QEvent::User), postedNs(postedNs) {}
    const qint64 postedNs;
};

}  // namespace

LoopWaits::LoopWaits()
{
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(kTickMs);
    lastTickNs_ = clock_.nsecsElapsed();
}

void LoopWaits::tick()
{
    const qint64 now = clock_.nsecsElapsed();
    // E.g. ticks 4 ms apart count as 3 ms late.
    note(double(now - lastTickNs_) / 1e6 - kTickMs);
    lastTickNs_ = now;
    // Qt owns a posted event and deletes it after delivery.
    QCoreApplication::postEvent(this, new Probe(now));
}

void LoopWaits::customEvent(QEvent* event)
{
    if (event->type() == QEvent::User)
        note(double(clock_.nsecsElapsed() - static_cast<Probe*>(event)->postedNs) / 1e6);
}

void LoopWaits::note(double waitMs)
{
    longestMs_ = qMax(longestMs_, waitMs);
}

bool runEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop to look at done() when nothing else does.
    QTimer wake;
    // Makes processEvents return at least every 5 ms, so done() and the timeout are checked again
    // even when no other events arrive.
    wake.start(5);
    while (!done()) {
        // The timeout is checked only after done() fails, so a condition met at the deadline still
        // returns true.
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
