#include "player/desktop_open.h"

#include "platform/core/platform_error.h"
#include "platform/services.h"

void openWithDesktop(const QString& target)
{
    if (!services().shellOpen(target))
        throw PlatformError(QStringLiteral("桌面无法打开“%1”。").arg(target));
}
