#include "platform/dialog_parent.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

QWidget* dialogParent()
{
    static QPointer<QWidget> lastActive;
    if (QWidget* active = QApplication::activeWindow())
        lastActive = active;
    if (lastActive && lastActive->isVisible())
        return lastActive;
    return nullptr;
}
