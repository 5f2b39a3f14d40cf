/*
 * Switches the screen mode on X11 by running xrandr twice: first with no arguments, to read the
 * outputs and their modes, then with "--output" and "--mode". xrandrOutputForMode parses the query
 * text and picks the output; changeDisplayModeWithXrandr checks the platform, finds the tool and
 * chains the two runs, stopping at the first failure.
 */
#include "platform/display_mode.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Each xrandr run gets ten seconds; past that it is killed and counts as failed.
constexpr int xrandrTimeoutMs = 10000;

struct Output {
    QString name;
    bool primary = false;
    QStringList modes;
};

// Runs xrandr; its standard output, or nullopt when it does not run or fails.
std::optional<QString> runXrandr(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(xrandrTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end before the QProcess goes out of scope.
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

std::optional<QString> xrandrOutputForMode(const QString& query, int width, int height)
{
    // An output line starts at the left margin: "<name> connected [primary] ..."; the modes of a
    // connected output follow it indented, each line starting with the mode's name.
    QList<Output> connected;
    bool inConnected = false;
    for (const QString& line : query.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        // An indented line is a mode line; any line at the margin opens a new output, so modes
        // listed under a disconnected output are skipped.
        if (!line.front().isSpace()) {
            inConnected = fields.size() >= 2 && fields[1] == QLatin1String("connected");
            if (inConnected)
                connected.append({fields[0], fields.size() >= 3 && fields[2] == QLatin1String("primary"), {}});
        } else if (inConnected) {
            // From a line such as "   1920x1080  60.00*+", only the name "1920x1080" is kept.
            connected.last().modes << fields[0];
        }
    }
    if (connected.isEmpty())
        return std::nullopt;

    const Output* chosen = &connected.front();
    for (const Output& output : connected) {
        if (output.primary) {
            chosen = &output;
            break;
        }
    }
    // Exact match only: "1920x1080i" does not count as 1920x1080.
    if (!chosen->modes.contains(QStringLiteral("%1x%2").arg(width).arg(height)))
        return std::nullopt;
    return chosen->name;
}

bool changeDisplayModeWithXrandr(int width, int height)
{
    // "xcb" is Qt's X11 platform.
    if (width <= 0 || height <= 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QString xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (xrandr.isEmpty())
        return false;
    const auto query = runXrandr(xrandr, {});
    if (!query)
        return false;
    const auto output = xrandrOutputForMode(*query, width, height);
    if (!output)
        return false;
    const QString mode = QStringLiteral("%1x%2").arg(width).arg(height);
    return runXrandr(xrandr, {QStringLiteral("--output"), *output, QStringLiteral("--mode"), mode}).has_value();
}
