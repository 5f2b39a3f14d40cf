#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Drives a step machine from the event loop. The system's step machines handle one item per
// 1 ms timer tick; most of their ticks do next to nothing, so paced by the tick a long job waits
// on the timer rather than on its work. The pump runs steps one after the other for a short time
// slice at each turn of the event loop, then hands back so that the windows paint and take the
// user's input before the next slice. A step that opens a dialog (whose own event loop turns the
// pump's timer) does not re-enter the machine.
class StepPump : public QObject {
public:
    // step runs one step and returns false when the machine has nothing more to do; it reports
    // its own failures (the machine's steps are guarded handlers) and never throws.
    explicit StepPump(std::function<bool()> step, QObject* parent = nullptr);

    // Runs the machine from the next turn of the event loop until a step returns false.
    void start();
    void stop();
    bool running() const { return running_; }

    // The longest run of steps between two turns of the event loop.
    static constexpr int kSliceMs = 15;

private:
    void turn();

    std::function<bool()> step_;
    QTimer timer_;
    bool running_ = false;
    bool inStep_ = false;
};
