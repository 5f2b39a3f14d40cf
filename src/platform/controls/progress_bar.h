#pragma once

#include "platform/controls/vcl_control.h"

#include <QProgressBar>

// A progress bar with Min, Max and Position, as the system's progress bars and gauges have them.
// A position outside the range is clamped to it, also when the range changes under it; hidden
// ones serve the system as counters. showText adds the percentage, as a gauge shows it.
class ProgressBar : public VclControl<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int min() const { return min_; }
    void setMin(int value);
    int max() const { return max_; }
    void setMax(int value);
    int position() const { return position_; }
    void setPosition(int value);

    void setShowText(bool on) { setTextVisible(on); }

private:
    void apply();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
