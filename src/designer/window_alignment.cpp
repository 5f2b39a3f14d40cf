/*
 * Keeps a window's alignment as an integer widget property under kAlignProperty, and sizes a
 * window that turns client alignment on to its screen's available area.
 */
#include "designer/window_alignment.h"

#include "platform/controls/vcl_types.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

bool isClientAligned(const QWidget* window)
{
    return Align(window->property(kAlignProperty).toInt()) == Align::Client;
}

void setClientAligned(QWidget* window, bool on)
{
    window->setProperty(kAlignProperty, int(on ? Align::Client : Align::None));
    if (!on)
        return;
    // A window without a screen of its own uses the primary screen; if there is none at all, the
    // geometry stays as it is.
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
}
