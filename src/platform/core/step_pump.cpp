#include "platform/core/step_pump.h"

StepPump::StepPump(std::function<bool()> step, QObject* parent) : QObject(parent), step_(std::move(step))
{
    // A zero timer fires as soon as the event loop has nothing else to do.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { turn(); });
}

void StepPump::start()
{
    running_ = true;
    if (!inStep_)
        timer_.start();
}

void StepPump::stop()
{
    running_ = false;
    timer_.stop();
}

void StepPump::turn()
{
    if (inStep_)
        return;
    // While a step runs, a dialog it opens turns the event loop: the timer stays off meanwhile,
    // so that the loop waits for the user instead of spinning.
    timer_.stop();
    QElapsedTimer slice;
    slice.start();
    do {
        inStep_ = true;
        const bool more = step_();
        inStep_ = false;
        if (!more)
            running_ = false;
    } while (running_ && slice.elapsed() < kSliceMs);
    if (running_)
        timer_.start();
}
