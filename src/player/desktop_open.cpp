#include "player/desktop_open.h"

#include "forms/tform1.h"

#include "platform/core/platform_error.h"
#include "platform/guarded_open.h"

#include <QRegularExpression>

namespace {

void failedUnlessOpened(OpenOutcome outcome, const QString& target)
{
    if (outcome == OpenOutcome::Failed)
        throw PlatformError(QStringLiteral("桌面无法打开“%1”。").arg(target));
}

}  // namespace

void openAddressWithDesktop(const QString& address)
{
    failedUnlessOpened(openGuardedAddress(address), address);
}

void openLinkWithDesktop(const QString& file)
{
    failedUnlessOpened(openGuardedFile(file, Form1->Edit4->text()), file);
}

QString desktopAddress(const QString& scheme, const QString& line)
{
    // A scheme is two letters or more, so that a drive letter is none, and a colon followed by a
    // digit is a port ("www.example.org:8080").
    static const QRegularExpression ownScheme(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9+.-]+:(?!\d))"));
    static const QRegularExpression path(QStringLiteral(R"(^([/\\]|[A-Za-z]:))"));
    const QString address = line.trimmed();
    if (address.isEmpty() || address.startsWith(scheme, Qt::CaseInsensitive) || ownScheme.match(address).hasMatch()
        || path.match(address).hasMatch())
        return address;
    return scheme + address;
}
