#pragma once

#include "platform/controls/vcl_types.h"
#include "platform/handler_guard.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <QFrame>

#include <functional>
#include <type_traits>

class PopupMenu;

QCursor cursorForId(int id);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
MouseButton mouseButtonOf(Qt::MouseButton button);
// Places a control whose Align is set inside its parent; layoutAlignedChildren does it for every
// aligned child of a resized parent, in creation order, as the system's windows do.
void applyAlignment(QWidget* control);
void layoutAlignedChildren(QWidget* parent);
// Shows a control's popup menu at a point of the screen, without waiting for it to close.
void showPopupMenu(PopupMenu* menu, const QPoint& globalPos);

// The event handlers a control can have; each runs guarded, so a failing handler is reported
// and the program goes on.
struct ControlEvents {
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseDown;
    std::function<void(ShiftState, int x, int y)> onMouseMove;
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseUp;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    // Runs before the popup menu opens; setting handled to true keeps the menu closed.
    std::function<void(QPoint pos, bool& handled)> onContextPopup;
};

// The properties and mouse events every control of the system has, over a Qt widget class.
// Visible is the control's own flag (!isHidden()), as the system reads it, never whether it is
// on screen; Left and Top are relative to the parent.
template <class Base>
class VclControl : public Base {
    // Qt's own editing controls need their mouse events; for plain widgets the base would pass
    // the event on to the parent, which the system's controls never do.
    static constexpr bool kForwardMouse = !std::is_same_v<Base, QWidget> && !std::is_same_v<Base, QFrame>;

public:
    template <class... Args>
    explicit VclControl(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->setMouseTracking(true);
    }

    ControlEvents events;

    int left() const { return this->x(); }
    int top() const { return this->y(); }
    void setLeft(int v) { this->move(v, this->y()); }
    void setTop(int v) { this->move(this->x(), v); }
    // Aligned children follow at once, also while the control is hidden (when Qt holds back
    // its resize events).
    void setWidth(int v)
    {
        this->resize(qMax(0, v), this->height());
        layoutAlignedChildren(this);
    }
    void setHeight(int v)
    {
        this->resize(this->width(), qMax(0, v));
        layoutAlignedChildren(this);
    }
    void setBounds(int l, int t, int w, int h)
    {
        this->setGeometry(l, t, qMax(0, w), qMax(0, h));
        layoutAlignedChildren(this);
    }

    bool visible() const { return !this->isHidden(); }
    bool enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }

    QString hint() const { return this->toolTip(); }
    void setHint(const QString& text) { this->setToolTip(text); }

    int cursorId() const { return cursorId_; }
    void setCursorId(int id)
    {
        cursorId_ = id;
        if (id == cursors::Default)
            this->unsetCursor();
        else
            this->setCursor(cursorForId(id));
    }

    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Brings the control in front of its siblings or sends it behind them.
    void bringToFront() { this->raise(); }
    void sendToBack() { this->lower(); }

    // Runs the click handler as the system does when it calls a control's click as a procedure.
    void click()
    {
        if (events.onClick)
            runGuarded(events.onClick);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        pressedInside_ = e->button() == Qt::LeftButton;
        const QPoint p = e->position().toPoint();
        if (events.onMouseDown)
            runGuarded([&] {
                events.onMouseDown(mouseButtonOf(e->button()), shiftStateOf(e->modifiers(), e->buttons()), p.x(),
                                   p.y());
            });
        if constexpr (kForwardMouse)
            Base::mousePressEvent(e);
        e->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        pressedInside_ = false;
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton && events.onDblClick)
            runGuarded(events.onDblClick);
        if (events.onMouseDown)
            runGuarded([&] {
                events.onMouseDown(mouseButtonOf(e->button()),
                                   shiftStateOf(e->modifiers(), e->buttons()) | shift::Double, p.x(), p.y());
            });
        if constexpr (kForwardMouse)
            Base::mouseDoubleClickEvent(e);
        e->accept();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        if (events.onMouseMove)
            runGuarded([&] { events.onMouseMove(shiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
        if constexpr (kForwardMouse)
            Base::mouseMoveEvent(e);
        e->accept();
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        const bool click = e->button() == Qt::LeftButton && pressedInside_ && this->rect().contains(p);
        pressedInside_ = false;
        // A guarded handler may hide or move the control; keep it alive through the event.
        QPointer<QWidget> self(this);
        if (events.onMouseUp)
            runGuarded([&] {
                events.onMouseUp(mouseButtonOf(e->button()), shiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
            });
        if constexpr (kForwardMouse) {
            if (self)
                Base::mouseReleaseEvent(e);
        }
        if (self && click)
            clicked();
        if (self && e->button() == Qt::RightButton)
            contextPopup(e->globalPosition().toPoint(), p);
        e->accept();
    }

    void enterEvent(QEnterEvent* e) override
    {
        if (events.onMouseEnter)
            runGuarded(events.onMouseEnter);
        Base::enterEvent(e);
    }

    void leaveEvent(QEvent* e) override
    {
        if (events.onMouseLeave)
            runGuarded(events.onMouseLeave);
        Base::leaveEvent(e);
    }

    // A left click; controls that toggle or press first override it and call it.
    virtual void clicked() { click(); }

    void contextPopup(const QPoint& globalPos, const QPoint& localPos)
    {
        bool handled = false;
        if (events.onContextPopup)
            runGuarded([&] { events.onContextPopup(localPos, handled); });
        if (!handled && popupMenu_)
            showPopupMenu(popupMenu_, globalPos);
    }

private:
    int cursorId_ = cursors::Default;
    int tag_ = 0;
    PopupMenu* popupMenu_ = nullptr;  // menus live as long as their window
    bool pressedInside_ = false;
};
