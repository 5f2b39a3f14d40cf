/*
 * Turns text into a 32-bit int: parseInt strips leading blanks, one sign and a "$" or "0x" prefix,
 * checks that every remaining character is a digit of the chosen base, then converts through a
 * 64-bit value; strToInt throws PlatformError for any text parseInt refuses.
 */
#include "platform/core/int_text.h"

#include "platform/core/platform_error.h"

#include <climits>

std::optional<int> parseInt(const QString& text)
{
    QString t = text;
    while (!t.isEmpty() && t.front().isSpace())
        t.remove(0, 1);
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return std::nullopt;
    // Trailing blanks, a second sign or any stray character make the text no number; the digit
    // count is not limited here, so very long text is refused by the conversion below instead.
    for (const QChar c : t) {
        const bool digit = base == 10 ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                      : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!digit)
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    // "-$10" gives -16; "$FFFFFFFF" wraps to -1 in the branch below, but "-$FFFFFFFF" is
    // -4294967295, below INT_MIN, and is refused.
    const qlonglong signedValue = negative ? -value : value;
    // Hexadecimal fills the 32 bits as they stand ("$FFFFFFFF" is -1); decimal must fit.
    if (base == 16 && !negative && value <= 0xFFFFFFFFLL)
        return int(quint32(value));
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return std::nullopt;
    return int(signedValue);
}

int strToInt(const QString& text)
{
    if (const std::optional<int> value = parseInt(text))
        return *value;
    throw PlatformError(QStringLiteral("“%1”不是有效的整数。").arg(text));
}
