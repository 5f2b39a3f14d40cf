/*
 * Changes the screen resolution only when it differs from the requested size, and builds the
 * message shown when that change cannot be made.
 */
#include "app/display_mode_change.h"

#include "platform/services.h"

#include <QSize>

bool ChangeDisplayMode(int width, int height)
{
    if (services().screenSize() == QSize(width, height))
        return true;
    return services().changeDisplayMode(width, height);
}

QString displayModeFailure(int width, int height)
{
    return QStringLiteral("无法把屏幕分辨率改为 %1 x %2，屏幕保持原来的分辨率。").arg(width).arg(height);
}
