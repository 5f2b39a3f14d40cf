#include "platform/dialog_parent.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A small bar floating over another window (the viewer's control bar over the browser) hands its
// dialogs to that window, so that they open in the middle of it and not over the bar at a screen
// edge.
QWidget* ownerOf(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QWindow* carrier = handle ? handle->transientParent() : nullptr;
    if (!carrier)
        return window;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->windowHandle() == carrier && candidate->isVisible())
            return candidate;
    }
    return window;
}

// A window kept below all others (the backdrop) would take its dialogs down with it, under the
// windows it stands behind.
bool keptAtBottom(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint);
}

}  // namespace

QWidget* dialogParent()
{
    static QPointer<QWidget> lastActive;
    if (QWidget* active = QApplication::activeWindow(); active && !keptAtBottom(active))
        lastActive = active;
    if (lastActive && lastActive->isVisible())
        return ownerOf(lastActive);
    return nullptr;
}
