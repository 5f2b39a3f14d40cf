/*
 * Implements the PTT header checks and a strict decimal parser for picture numbers; the QString
 * parser refuses non-ASCII text, then reuses the byte parser.
 */
#include "viewer/picture_checks.h"

#include <limits>

bool isPttPassword(qint64 password)
{
    return password >= -pttPasswordLimit && password <= pttPasswordLimit;
}

qint32 pttPasswordCheck(qint32 password)
{
    Q_ASSERT(isPttPassword(password));
    return (password + pttPasswordAddend) * pttPasswordMultiplier;
}

qint32 pttPasswordFromCheck(qint32 check)
{
    return check / pttPasswordMultiplier - pttPasswordAddend;
}

qint32 pttColourCheck(qint32 colourValue)
{
    Q_ASSERT(colourValue >= 0 && colourValue <= maxColourValue);
    return colourValue * pttColourMultiplier + pttColourAddend;
}

std::optional<qint32> parsePictureNumber(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    // An empty text or a lone sign gives nullopt.
    if (i == text.size())
        return std::nullopt;
    // The negative limit is 2147483648, so "-2147483648" parses while "2147483648" does not;
    // checking after each digit stops long digit strings before the 64-bit value could overflow.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

std::optional<qint32> parsePictureNumber(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    // Only ASCII text reaches the byte parser, so each character becomes the same single byte.
    return parsePictureNumber(QByteArrayView(text.toLatin1()));
}
