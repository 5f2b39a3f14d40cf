#include "builder/album_entry.h"

#include "platform/core/desktop_entry.h"

#include <QStringList>

QByteArray albumDesktopEntry(const QString& albumName, const QString& playerFile, const QString& albumFolder)
{
    // A desktop may give the place as a file address, or give none.
    const QString script = QStringLiteral("entry=${1#file://}; folder=${entry%/*}; [ -n \"$entry\" ] || folder=")
                           + shellQuoted(albumFolder) + QStringLiteral("; cd \"$folder\" && exec ./")
                           + shellQuoted(playerFile);
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + desktopEntryValue(albumName),
        QStringLiteral("Exec=")
            + desktopExecValue({QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")},
                               QStringLiteral("%k")),
        QStringLiteral("Terminal=false"),
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
}
