#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest the window's event loop kept a timer waiting, in wall time: a timer due every
// 5 ms that comes back late shows how long the loop did not turn, whether the window's thread
// computed or waited (on a decode, a lock, the disk) meanwhile.
class LoopWaitProbe : public QObject {
public:
    LoopWaitProbe();

    // Starts timing afresh; the longest wait so far is forgotten.
    void start();
    void stop();
    // The most a tick came later than due since start, in milliseconds.
    double longestWaitMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double longest_ = 0;
};
