#pragma once

#include "platform/controls/vcl_control.h"

#include <QTimer>

// The animation the desktop shows while files are copied: a sheet of paper flies from one folder
// to the other, over and over while Active is on and the control is on screen.
class Animate : public VclControl<QWidget> {
public:
    explicit Animate(QWidget* parent = nullptr);

    bool active() const { return active_; }
    void setActive(bool on);
    // The frame shown, 0 .. kFrames - 1.
    int frame() const { return frame_; }

    static constexpr int kFrames = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();

    QTimer timer_;
    bool active_ = false;
    int frame_ = 0;
};
