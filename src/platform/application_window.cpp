#include "platform/application_window.h"

#include "platform/x11_window_hints.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The windows that the program's last minimise put away. Restoring one of them from the
// desktop gives back all of them, as the system's application restore does.
class MinimisedWindows : public QObject {
public:
    void add(QWidget* widget)
    {
        windows_.append(widget);
        QWindow* window = widget->windowHandle();
        connect(window, &QWindow::windowStateChanged, this, [this, widget, window](Qt::WindowState state) {
            if (state == Qt::WindowMinimized)
                return;
            disconnect(window, &QWindow::windowStateChanged, this, nullptr);
            clearIconicStartState(window);
            restoreOthers(widget);
        });
    }

private:
    // The window the desktop restored stays in front of the others, and the active one.
    void restoreOthers(QWidget* restored)
    {
        if (restoring_)
            return;
        restoring_ = true;
        bool others = false;
        for (const QPointer<QWidget>& widget : std::as_const(windows_)) {
            if (widget && widget != restored && (widget->windowState() & Qt::WindowMinimized)) {
                widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
                others = true;
            }
        }
        if (others) {
            restored->raise();
            restored->activateWindow();
        }
        restoring_ = false;
    }

    QList<QPointer<QWidget>> windows_;
    bool restoring_ = false;
};

QPointer<MinimisedWindows> minimised;

}  // namespace

void minimizeApplication()
{
    delete minimised.data();
    minimised = new MinimisedWindows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus and tool tips are top-level windows too, but not windows of the program.
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) {
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
            minimised->add(w);
        }
    }
}
