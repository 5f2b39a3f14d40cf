#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A timer as the system's windows have them: Enabled and Interval, and one handler that runs
// (guarded) at every tick. Setting Enabled or Interval restarts the count.
class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);

    std::function<void()> onTimer;

    // Runs the handler once, as a test or another handler does when it calls it directly.
    void fire();

private:
    void restart();

    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
