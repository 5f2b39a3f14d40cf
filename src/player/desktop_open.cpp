#include "player/desktop_open.h"

#include "platform/core/platform_error.h"
#include "platform/services.h"

#include <QRegularExpression>

void openWithDesktop(const QString& target)
{
    if (!services().shellOpen(target))
        throw PlatformError(QStringLiteral("桌面无法打开“%1”。").arg(target));
}

QString desktopAddress(const QString& scheme, const QString& line)
{
    static const QRegularExpression ownScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString address = line.trimmed();
    if (address.isEmpty() || address.startsWith(scheme, Qt::CaseInsensitive) || ownScheme.match(address).hasMatch())
        return address;
    return scheme + address;
}
