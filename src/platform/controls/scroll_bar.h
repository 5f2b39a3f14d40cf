#pragma once

#include "platform/controls/vcl_control.h"

#include <QScrollBar>

// A scroll bar that reports each scroll action with its kind, as the system's scroll bars do:
// the arrows and clicks in the track step by a line or a page, dragging the thumb reports its
// track and then, at the release, the position where it was dropped; the Home and End keys jump
// to the ends. The position has already moved when onScroll runs, except for ThumbTrack.
// A wheel notch is a line step, as on the system.
class ScrollBar : public VclControl<QScrollBar> {
public:
    enum ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

    explicit ScrollBar(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setRange(int low, int high) { QScrollBar::setRange(low, qMax(low, high)); }
    int position() const { return value(); }
    void setPosition(int v) { setValue(v); }
    int smallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int largeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }

    // Runs an action as the user's arrow, track or key would: moves the position and reports it.
    void scrollBy(ScrollCode code);

    std::function<void(ScrollCode code, int position)> onScroll;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void report(ScrollCode code);
};
