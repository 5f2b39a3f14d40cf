/*
 * Translates between Qt and the system's control conventions: cursor ids to Qt cursors, Qt
 * modifiers and buttons to ShiftState flags, and Qt buttons to MouseButton. applyAlignment reads a
 * control's Align from its dynamic property and sets its geometry against the parent's contents
 * rect. layoutAlignedChildren does this for each non-window child in children() order.
 * showPopupMenu opens a menu only when it pops up automatically.
 */
#include "platform/controls/vcl_control.h"

#include "platform/controls/popup_menu.h"

#include <QVariant>

// Ids not listed, Default and Arrow among them, get the normal arrow; SizeNS and VSplit share the
// vertical resize cursor, and SizeWE and HSplit share the horizontal one.
QCursor cursorForId(int id)
{
    switch (id) {
    case cursors::None:
        return QCursor(Qt::BlankCursor);
    case cursors::Cross:
        return QCursor(Qt::CrossCursor);
    case cursors::IBeam:
        return QCursor(Qt::IBeamCursor);
    case cursors::SizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case cursors::SizeNS:
    case cursors::VSplit:
        return QCursor(Qt::SizeVerCursor);
    case cursors::SizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case cursors::SizeWE:
    case cursors::HSplit:
        return QCursor(Qt::SizeHorCursor);
    case cursors::UpArrow:
        return QCursor(Qt::UpArrowCursor);
    case cursors::HourGlass:
        return QCursor(Qt::WaitCursor);
    case cursors::Drag:
        return QCursor(Qt::DragMoveCursor);
    case cursors::No:
        return QCursor(Qt::ForbiddenCursor);
    case cursors::AppStart:
        return QCursor(Qt::BusyCursor);
    case cursors::Help:
        return QCursor(Qt::WhatsThisCursor);
    case cursors::HandPoint:
        return QCursor(Qt::PointingHandCursor);
    case cursors::SizeAll:
        return QCursor(Qt::SizeAllCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// Each modifier or button sets its own flag; Shift and Ctrl with the left button held give
// 0x01|0x04|0x08 = 0x0D.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    ShiftState s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= shift::Shift;
    if (modifiers & Qt::AltModifier)
        s |= shift::Alt;
    if (modifiers & Qt::ControlModifier)
        s |= shift::Ctrl;
    if (buttons & Qt::LeftButton)
        s |= shift::Left;
    if (buttons & Qt::RightButton)
        s |= shift::Right;
    if (buttons & Qt::MiddleButton)
        s |= shift::Middle;
    return s;
}

// Any other button, NoButton included, reports as Left.
MouseButton mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

void applyAlignment(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    const QVariant value = control->property(kAlignProperty);
    // Nothing moves without a parent, or when no Align was ever stored on the control.
    if (!parent || !value.isValid())
        return;
    const QRect area = parent->contentsRect();
    switch (Align(value.toInt())) {
    case Align::None:
        break;
    case Align::Client:
        control->setGeometry(area);
        break;
    case Align::Top:
        control->setGeometry(area.left(), area.top(), area.width(), control->height());
        break;
    case Align::Bottom:
        // QRect edges are inclusive, hence the +1: in a contents rect with rows 0..99, a control
        // 20 high starts at row 80.
        control->setGeometry(area.left(), area.bottom() + 1 - control->height(), area.width(), control->height());
        break;
    case Align::Left:
        control->setGeometry(area.left(), area.top(), control->width(), area.height());
        break;
    case Align::Right:
        control->setGeometry(area.right() + 1 - control->width(), area.top(), control->width(), area.height());
        break;
    }
}

void layoutAlignedChildren(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        // Top-level windows keep their own geometry.
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            applyAlignment(w);
    }
}

void showPopupMenu(PopupMenu* menu, const QPoint& globalPos)
{
    if (!menu->autoPopup())
        return;
    menu->popupAt(globalPos);
}
