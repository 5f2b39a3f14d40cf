#include "viewer/lyrics_file.h"

namespace {

// The number of decimal digits at from.
qsizetype digitsAt(QStringView text, qsizetype from)
{
    qsizetype n = 0;
    while (from + n < text.size() && text[from + n] >= u'0' && text[from + n] <= u'9')
        ++n;
    return n;
}

// The length of the time tag at the start of text, 0 when text does not begin with one.
qsizetype leadingTagLength(QStringView text)
{
    if (!text.startsWith(u'['))
        return 0;
    qsizetype at = 1;
    const qsizetype minutes = digitsAt(text, at);
    if (minutes == 0 || at + minutes >= text.size() || text[at + minutes] != u':')
        return 0;
    at += minutes + 1;
    const qsizetype seconds = digitsAt(text, at);
    if (seconds == 0)
        return 0;
    at += seconds;
    if (at < text.size() && (text[at] == u'.' || text[at] == u':')) {
        const qsizetype fraction = digitsAt(text, at + 1);
        if (fraction == 0)
            return 0;
        at += 1 + fraction;
    }
    return at < text.size() && text[at] == u']' ? at + 1 : 0;
}

// The length of all leading tags of a line.
qsizetype leadingTagsLength(QStringView line)
{
    qsizetype at = 0;
    while (const qsizetype tag = leadingTagLength(line.mid(at)))
        at += tag;
    return at;
}

// The replacements the bar has always made, in their order, on the tags alone.
QString normaliseTags(QString tags)
{
    for (char d = '0'; d <= '9'; ++d) {
        for (char e = '0'; e <= '5'; ++e) {
            const QString from = QLatin1Char(d) + QStringLiteral(".") + QLatin1Char(e);
            tags.replace(from, QLatin1Char(d) + QStringLiteral(":") + QLatin1Char(e));
        }
    }
    for (int nn = 60; nn <= 99; ++nn)
        tags.replace(QStringLiteral(".%1]").arg(nn), QStringLiteral(":59]"));
    tags.replace(QStringLiteral("[00:00:00]"), QStringLiteral("[00:00:30]"));
    return tags;
}

}  // namespace

qint64 LyricsTick(qint64 position)
{
    return position * 60 / 1000;
}

QString LyricsTagOfTick(qint64 tick)
{
    return QStringLiteral("[%1:%2:%3]")
        .arg(tick / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(tick / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(tick % 60, 2, 10, QLatin1Char('0'));
}

QString LyricsTag(qint64 position)
{
    return LyricsTagOfTick(LyricsTick(position));
}

QStringList NormaliseLyrics(QStringList lines)
{
    for (QString& line : lines) {
        const qsizetype tags = leadingTagsLength(line);
        if (tags > 0)
            line = normaliseTags(line.left(tags)) + line.mid(tags);
    }
    return lines;
}

QString WithoutFirstTag(const QString& line)
{
    return line.mid(leadingTagLength(line));
}

QString LyricOfLine(const QString& line)
{
    QString text = line;
    for (int i = 0; i < 11; ++i) {
        const qsizetype tag = leadingTagLength(text);
        if (tag == 0)
            break;
        text.remove(0, tag);
    }
    return text;
}

int LyricsLineWithTag(const QStringList& lines, const QString& tag)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(tag))
            return i;
    }
    return -1;
}
