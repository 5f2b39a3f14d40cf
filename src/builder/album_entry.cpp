#include "builder/album_entry.h"

#include "platform/core/desktop_entry.h"

#include <QStringList>
#include <QUuid>

namespace {

const QLatin1String kMarkKey("X-Morphalux-Album");

// The command of the entry, as one word of the shell in single quotes, the one form every
// launcher reads alike: GLib and KDE read Exec as the shell does, and dex undoes no backslash
// within double quotes, where the desktop entry's own rules would escape "$". So the script holds
// no "'", no backslash and no "%" (a field code to GLib, wherever it stands), no line break, and
// nothing of the album's name: it finds its entry by the mark.
//
// The place of the entry is the one the desktop gives ("%k", at times as a file address); where
// it gives none (`gio launch`, dex), the folder it was started in, when that holds an entry with
// this mark. The player is the file of the entry's name beside it. Without either it says how
// to start the album and ends.
QString startScript(const QString& mark)
{
    const QString message =
        QStringLiteral(
            "找不到相册的播放程序：桌面没有告诉相册它所在的文件夹，或者播放程序不在相册文件夹中。"
            "请在终端中进入相册文件夹，运行以相册命名的播放程序（相册文件夹中的“%1”写有这条命令）。")
            .arg(albumReadmeFileName());
    const QString title = QStringLiteral("电子相册");
    const QStringList lines = {
        QStringLiteral("e=${1#file://}"),
        QStringLiteral("if [ -f \"$e\" ]; then set -- \"$e\"; else set -- ./*.desktop; fi"),
        QStringLiteral("for e do grep -qsx -e ") + kMarkKey + u'=' + mark + QStringLiteral(" -- \"$e\" || continue"),
        QStringLiteral("d=$(dirname -- \"$e\"); p=$(basename -- \"$e\" .desktop)"),
        QStringLiteral("[ -f \"$d/$p\" ] || continue"),
        QStringLiteral("cd -- \"$d\" && exec \"./$p\""),
        QStringLiteral("done"),
        QStringLiteral("m=\"") + message + u'"',
        QStringLiteral("if command -v zenity >/dev/null; then zenity --info --title=") + title
            + QStringLiteral(" --text=\"$m\""),
        QStringLiteral("elif command -v kdialog >/dev/null; then kdialog --title ") + title
            + QStringLiteral(" --msgbox \"$m\""),
        QStringLiteral("else notify-send ") + title
            + QStringLiteral(" \"$m\" 2>/dev/null || xmessage -center \"$m\" 2>/dev/null"),
        QStringLiteral("fi"),
        QStringLiteral("echo \"$m\" >&2"),
        QStringLiteral("exit 1"),
    };
    return lines.join(QStringLiteral("; "));
}

}  // namespace

QByteArray albumDesktopEntry(const QString& albumName)
{
    const QString mark = QUuid::createUuid().toString(QUuid::Id128);
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + desktopEntryValue(albumName),
        QStringLiteral("Exec=sh -c '") + startScript(mark) + QStringLiteral("' sh %k"),
        QStringLiteral("Terminal=false"),
        kMarkKey + u'=' + mark,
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
