/*
 * Turns a filter of description|patterns pairs into Qt name filters, and builds the picture filter
 * in that form. qtNameFilters walks the pairs; normalPatterns splits each pattern list, and
 * descriptionWithout drops a trailing bracket that repeats those same patterns, so they are
 * appended once.
 */
#include "platform/file_filter.h"

#include <QRegularExpression>

namespace {

// Splits on any run of semicolons or blanks, skipping empty pieces: "*.jpg; *.*" gives "*.jpg" and
// "*".
QStringList normalPatterns(const QString& patterns)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    QStringList result;
    for (const QString& pattern : patterns.split(separators, Qt::SkipEmptyParts))
        result << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    return result;
}

// "介面文件(*.dat)" with the patterns *.dat -> "介面文件"; a bracket that says something else
// stays part of the description.
QString descriptionWithout(const QString& description, const QStringList& patterns)
{
    // The greedy first group leaves only the last bracket to the second group.
    static const QRegularExpression trailing(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const auto match = trailing.match(description);
    if (match.hasMatch() && normalPatterns(match.captured(2)) == patterns)
        return match.captured(1).trimmed();
    return description.trimmed();
}

}  // namespace

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Steps by pairs; an odd last part has no patterns and is dropped: "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = normalPatterns(parts[i + 1]);
        // An empty pattern part stands for all files.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        QString description = descriptionWithout(parts[i], patterns);
        if (description.isEmpty())
            description = patterns.join(QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QString pictureFileFilter()
{
    static const QStringList kinds = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                      QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("ico")};
    QStringList patterns;
    for (const QString& kind : kinds)
        patterns << QStringLiteral("*.") + kind;
    return QStringLiteral("图片文件(%1)|%2|所有文件(*.*)|*.*")
        .arg(patterns.join(QLatin1Char(' ')), patterns.join(QLatin1Char(';')));
}
