/*
 * Maps QAbstractSlider actions to the system's scroll codes. actionTriggered covers arrows, track
 * clicks, ends and drags, and sliderReleased closes a drag with ThumbPosition then EndScroll.
 * scrollBy drives the same path by triggering actions, so scrolls made by the program report like
 * the user's, and the wheel maps to line steps. Every report passes the current value to onScroll,
 * run guarded.
 */
#include "platform/controls/scroll_bar.h"

#include <QWheelEvent>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : VclControl<QScrollBar>(orientation, parent)
{
    resize(orientation == Qt::Vertical ? 16 : 121, orientation == Qt::Vertical ? 121 : 16);
    // Starts with range 0–100 and line and page steps of 1.
    QScrollBar::setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    // The actions report after Qt has moved the position, so that the handler reads the new one.
    QObject::connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        switch (action) {
        case SliderSingleStepAdd:
            // When actionTriggered fires, Qt has computed sliderPosition but not yet applied it to
            // the value. It is applied here so that report reads the new position.
            setValue(sliderPosition());
            report(LineDown);
            break;
        case SliderSingleStepSub:
            setValue(sliderPosition());
            report(LineUp);
            break;
        case SliderPageStepAdd:
            setValue(sliderPosition());
            report(PageDown);
            break;
        case SliderPageStepSub:
            setValue(sliderPosition());
            report(PageUp);
            break;
        case SliderToMinimum:
            setValue(sliderPosition());
            report(Top);
            break;
        case SliderToMaximum:
            setValue(sliderPosition());
            report(Bottom);
            break;
        case SliderMove:
            // There is no setValue here, so a drag reports before the value follows the thumb.
            report(ThumbTrack);
            break;
        default:
            break;
        }
    });
    QObject::connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        // A release reports ThumbPosition and then EndScroll, in that order.
        report(ThumbPosition);
        report(EndScroll);
    });
}

void ScrollBar::scrollBy(ScrollCode code)
{
    switch (code) {
    case LineUp:
        triggerAction(SliderSingleStepSub);
        break;
    case LineDown:
        triggerAction(SliderSingleStepAdd);
        break;
    case PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Top:
        triggerAction(SliderToMinimum);
        break;
    case Bottom:
        triggerAction(SliderToMaximum);
        break;
    case ThumbPosition:
    case EndScroll:
        // These two codes only report; they never move the position.
        report(code);
        break;
    case ThumbTrack:
        // SliderMove comes back through the action handler, which reports ThumbTrack.
        triggerAction(SliderMove);
        break;
    }
}

void ScrollBar::wheelEvent(QWheelEvent* event)
{
    // Vertical wheel motion is used first; horizontal motion counts only when the vertical delta
    // is zero.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // Each event moves one line, whatever its size: a negative delta steps down, a positive one
    // steps up.
    if (delta != 0)
        scrollBy(delta < 0 ? LineDown : LineUp);
    // The event is accepted even with a zero delta, so it never passes on to the parent.
    event->accept();
}

void ScrollBar::report(ScrollCode code)
{
    if (onScroll)
        runGuarded([&] { onScroll(code, value()); });
}
