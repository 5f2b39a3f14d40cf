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

QString albumReadmeFileName()
{
    return QStringLiteral("README.txt");
}

QByteArray albumReadme(const QString& albumName, const QString& playerFile, const QString& entryFile)
{
    const QStringList lines = {
        QStringLiteral("“%1”是一本电子相册。").arg(albumName),
        QString(),
        QStringLiteral("双击本文件夹中的“%1”开始播放；桌面不启动它时，在终端中进入本文件夹，运行：").arg(entryFile),
        QString(),
        QStringLiteral("    ./") + shellQuoted(playerFile),
        QString(),
        QStringLiteral("播放程序所需的程序库在“lib”文件夹中：复制或移动相册时，请带上整个文件夹。"),
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
}
