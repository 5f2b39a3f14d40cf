#include "platform/screen_cursor.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>

namespace {

bool hiddenCursor = false;

// Watches the pointer's moves over the program's windows while a rectangle holds it.
class CursorClipFilter : public QObject {
public:
    QRect rect;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            const QPoint held(qBound(rect.left(), at.x(), rect.right()), qBound(rect.top(), at.y(), rect.bottom()));
            if (held != at)
                QCursor::setPos(held);
        }
        return QObject::eventFilter(watched, event);
    }
};

CursorClipFilter* clipFilter = nullptr;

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

void clipCursor(const QRect& rect)
{
    releaseCursorClip();
    if (rect.isEmpty())
        return;
    clipFilter = new CursorClipFilter;
    clipFilter->rect = rect;
    QGuiApplication::instance()->installEventFilter(clipFilter);
}

void releaseCursorClip()
{
    delete clipFilter;
    clipFilter = nullptr;
}

std::optional<QRect> cursorClip()
{
    if (!clipFilter)
        return std::nullopt;
    return clipFilter->rect;
}
