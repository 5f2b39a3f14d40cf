/*
 * Joins a heading and at most fifteen lines into one newline-separated message text.
 */
#include "viewer/manager_report.h"

namespace {

constexpr int kShownLines = 15;

}  // namespace

QString batchReportText(const QString& heading, const QStringList& lines)
{
    QStringList shown = lines.mid(0, kShownLines);
    // With 20 lines, 15 show and one more line counts the other 5.
    if (lines.size() > kShownLines)
        shown.append(QStringLiteral("……另有%1个。").arg(lines.size() - kShownLines));
    return heading + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
}
