#include "platform/controls/progress_bar.h"

ProgressBar::ProgressBar(QWidget* parent) : VclControl<QProgressBar>(parent)
{
    resize(150, 16);
    setTextVisible(false);
    setAlignment(Qt::AlignCenter);
    apply();
}

void ProgressBar::setMin(int value)
{
    min_ = value;
    max_ = qMax(max_, min_);
    apply();
}

void ProgressBar::setMax(int value)
{
    max_ = value;
    min_ = qMin(min_, max_);
    apply();
}

void ProgressBar::setPosition(int value)
{
    position_ = value;
    apply();
}

void ProgressBar::apply()
{
    position_ = qBound(min_, position_, max_);
    // Qt resets a bar whose value falls outside a new range: the value is set after the range.
    setRange(min_, max_);
    setValue(position_);
}
