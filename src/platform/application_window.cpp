#include "platform/application_window.h"

#include <QApplication>
#include <QWidget>

void minimizeApplication()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus and tool tips are top-level windows too, but not windows of the program.
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
}
