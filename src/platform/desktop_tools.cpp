/*
 * Maps a few Windows tool names to the first installed program of a fixed list per tool, looked up
 * on PATH in list order.
 */
#include "platform/desktop_tools.h"

#include <QStandardPaths>
#include <QStringList>

#include <array>

namespace {

struct Tool {
    const char* windowsName;
    QStringList candidates;
};

const std::array<Tool, 4>& tools()
{
    static const std::array<Tool, 4> table{{
        {"notepad",
         {"gedit", "gnome-text-editor", "mousepad", "kate", "kwrite", "xed", "pluma", "featherpad", "leafpad"}},
        {"calc", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
        {"mspaint", {"pinta", "kolourpaint", "mtpaint", "drawing", "gimp"}},
        {"sndrec32", {"gnome-sound-recorder", "audacity"}},
    }};
    return table;
}

// "C:\WINDOWS\NOTEPAD.EXE" -> "notepad".
QString baseName(const QString& program)
{
    // Keeps what follows the last backslash or slash, lowercased, then drops a trailing ".exe":
    // "tools/Calc.EXE" gives "calc".
    QString name = program.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1).toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}

}  // namespace

std::optional<QString> desktopToolFor(const QString& program)
{
    const QString name = baseName(program.trimmed());
    for (const Tool& tool : tools()) {
        if (name != QLatin1String(tool.windowsName))
            continue;
        for (const QString& candidate : tool.candidates) {
            const QString path = QStandardPaths::findExecutable(candidate);
            if (!path.isEmpty())
                return path;
        }
        return QString();
    }
    return std::nullopt;
}
