#include "platform/screen_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

bool hiddenCursor = false;

// Watches the program's events while a rectangle holds the pointer: a move that leaves the
// rectangle is put back on its edge, and whatever ends the press ends the hold: also another
// window of the program taking the activation from the window that was active at the press,
// which then never sees the release.
class CursorClipFilter : public QObject {
public:
    std::optional<QRect> rect;
    std::function<void()> onRelease;
    QPointer<QWidget> pressedWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (rect) {
            switch (event->type()) {
            case QEvent::MouseMove:
                holdPointer(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::WindowBlocked:
            case QEvent::ApplicationDeactivate:
                releaseCursorClip();
                break;
            case QEvent::WindowActivate:
                if (takesActivation(watched))
                    releaseCursorClip();
                break;
            case QEvent::ApplicationStateChange:
                if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                    releaseCursorClip();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A window other than the pressed one, shown to be used rather than to follow the pointer
    // (as the magnifier, which the desktop may activate all the same, does).
    bool takesActivation(QObject* watched) const
    {
        // The activation reaches the window and then each of its controls; the window decides.
        auto* window = qobject_cast<QWidget*>(watched);
        return window && window->isWindow() && window != pressedWindow
               && !window->testAttribute(Qt::WA_ShowWithoutActivating);
    }

    void holdPointer(const QPoint& at) const
    {
        const QPoint held(qBound(rect->left(), at.x(), rect->right()), qBound(rect->top(), at.y(), rect->bottom()));
        if (held != at)
            QCursor::setPos(held);
    }
};

// One watcher for the run; it stays in the program's event stream only while it holds.
CursorClipFilter& clipFilter()
{
    static CursorClipFilter filter;
    return filter;
}

}  // namespace

void setScreenCursorHidden(bool hidden)
{
    if (hidden == hiddenCursor)
        return;
    if (hidden)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    hiddenCursor = hidden;
}

bool screenCursorHidden()
{
    return hiddenCursor;
}

void clipCursor(const QRect& rect, std::function<void()> onRelease)
{
    releaseCursorClip();
    if (rect.isEmpty())
        return;
    CursorClipFilter& filter = clipFilter();
    filter.rect = rect;
    filter.onRelease = std::move(onRelease);
    filter.pressedWindow = QApplication::activeWindow();
    QGuiApplication::instance()->installEventFilter(&filter);
}

void releaseCursorClip()
{
    CursorClipFilter& filter = clipFilter();
    if (!filter.rect)
        return;
    // Taken out of the stream before the callback runs, so that what the callback does (closing
    // a window, a release it causes) cannot end the hold a second time.
    filter.rect.reset();
    if (QCoreApplication* app = QGuiApplication::instance())
        app->removeEventFilter(&filter);
    const std::function<void()> onRelease = std::exchange(filter.onRelease, {});
    if (onRelease)
        onRelease();
}

std::optional<QRect> cursorClip()
{
    return clipFilter().rect;
}
