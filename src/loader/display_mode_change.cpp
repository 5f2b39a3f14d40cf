/*
 * Changes the screen resolution through the platform services and records in the shared flag
 * whether this run did, so the pre-change size kept in the settings key is written only once.
 */
#include "loader/display_mode_change.h"

#include "forms/shared_variables.h"
#include "model/settings_key.h"

#include "platform/services.h"

#include <QSize>

bool ChangeDisplayMode(int width, int height)
{
    if (services().screenSize() == QSize(width, height))
        return true;
    if (!services().changeDisplayMode(width, height))
        return false;
    shared().DisplayModeChanged = true;
    return true;
}

void keepSizeToRestore()
{
    if (shared().DisplayModeChanged)
        return;
    const QSize size = services().screenSize();
    SettingsKey key;
    key.writeInteger(settingsvalue::PartWidth, size.width());
    key.writeInteger(settingsvalue::PartHeight, size.height());
}

QString displayModeFailure(int width, int height)
{
    return QStringLiteral("无法把屏幕分辨率改为 %1 x %2，屏幕保持原来的分辨率。").arg(width).arg(height);
}
