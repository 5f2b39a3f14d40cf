#pragma once

#include "viewer/decode_gate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// Holds back the decodes of the viewer's worker threads until the test lets go (or, so that a
// window that waits for one shows as a failure rather than a hang, for ten seconds), and counts
// the decodes that began. Given a file name, it holds the decodes of that file only.
class HeldDecodes {
public:
    explicit HeldDecodes(const QString& onlyFile = QString())
    {
        // The gate keeps what it holds alive: a worker may pass it after the test let go.
        setDecodeGate([state = state_, onlyFile](const QString& path) {
            ++state->began;
            if (onlyFile.isEmpty() || path.endsWith(onlyFile))
                state->held.tryAcquire(1, 10000);
        });
    }
    ~HeldDecodes()
    {
        letGo();
        setDecodeGate(nullptr);
    }

    void letGo() { state_->held.release(1 << 20); }
    int began() const { return state_->began; }

    // True when a timer posted before the step fires on time, within a generous margin, while
    // the decodes are held: the step left the window's event loop to go on.
    template <class Step>
    static bool loopGoesOnThrough(Step&& step)
    {
        QElapsedTimer waited;
        waited.start();
        qint64 firedAt = -1;
        QTimer::singleShot(20, [&] { firedAt = waited.elapsed(); });
        step();
        while (firedAt < 0 && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return firedAt >= 0 && firedAt < 2000;
    }

private:
    struct State {
        QSemaphore held;
        std::atomic<int> began{0};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
