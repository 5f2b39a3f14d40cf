/*
 * Wraps a QTimer: setEnabled and setInterval store their value and restart the count, and each
 * timeout calls fire, which runs onTimer through runGuarded when one is set.
 */
#include "platform/controls/timer.h"

#include "platform/handler_guard.h"

Timer::Timer(QObject* parent) : QObject(parent)
{
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    restart();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::restart()
{
    timer_.stop();
    // An interval of 0 never fires, as in the system.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

void Timer::fire()
{
    if (onTimer)
        runGuarded(onTimer);
}
