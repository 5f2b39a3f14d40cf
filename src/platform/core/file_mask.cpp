/*
 * Compiles a semicolon-separated mask into case-insensitive wildcard expressions once; a name
 * matches when any one of them does.
 */
#include "platform/core/file_mask.h"

#include <algorithm>

FileMask::FileMask(const QString& mask)
{
    for (const QString& part : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "*.*" becomes "*", since its dot would otherwise demand a dot in the name.
        const QString pattern = part.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : part.trimmed();
        patterns_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                            QRegularExpression::CaseInsensitiveOption));
    }
}

bool FileMask::matches(const QString& shownName) const
{
    return std::any_of(patterns_.cbegin(), patterns_.cend(),
                       [&shownName](const QRegularExpression& re) { return re.match(shownName).hasMatch(); });
}
