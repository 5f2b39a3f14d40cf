/*
 * Measures how late a 5 ms precise timer fires, keeping the largest lateness since start().
 */
#include "loop_wait_probe.h"

namespace {

constexpr int kTickMs = 5;

}  // namespace

LoopWaitProbe::LoopWaitProbe()
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // Lateness is measured from the previous tick, e.g. a tick 12 ms later is 7 ms late.
        const double late = since_.nsecsElapsed() / 1e6 - kTickMs;
        longest_ = qMax(longest_, late);
        since_.start();
    });
}

void LoopWaitProbe::start()
{
    longest_ = 0;
    since_.start();
    timer_.start();
}

void LoopWaitProbe::stop()
{
    timer_.stop();
}
