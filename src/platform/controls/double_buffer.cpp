#include "platform/controls/double_buffer.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kDoubleBufferedProperty = "vclDoubleBuffered";
}

bool doubleBuffered(const QWidget* window)
{
    return window->property(kDoubleBufferedProperty).toBool();
}

void setDoubleBuffered(QWidget* window, bool on)
{
    window->setProperty(kDoubleBufferedProperty, on);
    // Painting straight to the screen would bypass the back buffer.
    window->setAttribute(Qt::WA_PaintOnScreen, false);
}
