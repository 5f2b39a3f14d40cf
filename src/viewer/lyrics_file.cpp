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

// A leading tag in the form the bar matches, [MM:SS:FF] with FF in sixtieths of a second. A
// fraction after a colon is sixtieths already (the lyrics maker's own form); one after a dot is
// a decimal fraction of a second (tenths, hundredths, thousandths) and is turned into the
// sixtieth it falls in; a tag without one is at the whole second. A number too long to read is
// left as written.
QString normaliseTag(QStringView tag)
{
    const qsizetype colon = tag.indexOf(u':');
    const qsizetype seconds = colon + 1;
    const qsizetype secondsLength = digitsAt(tag, seconds);
    const qsizetype separator = seconds + secondsLength;
    bool minutesRead = false;
    bool secondsRead = false;
    const int mm = tag.mid(1, colon - 1).toInt(&minutesRead);
    const int ss = tag.mid(seconds, secondsLength).toInt(&secondsRead);
    if (!minutesRead || !secondsRead)
        return tag.toString();
    qint64 ff = 0;
    if (tag[separator] != u']') {
        const QStringView fraction = tag.mid(separator + 1, digitsAt(tag, separator + 1));
        if (tag[separator] == u':') {
            bool read = false;
            ff = fraction.toInt(&read);
            if (!read)
                return tag.toString();
        } else {
            // The first six digits are more than a sixtieth needs.
            const QStringView used = fraction.left(6);
            qint64 scale = 1;
            for (qsizetype i = 0; i < used.size(); ++i)
                scale *= 10;
            ff = used.toLongLong() * 60 / scale;
        }
    }
    return QStringLiteral("[%1:%2:%3]")
        .arg(mm, 2, 10, QLatin1Char('0'))
        .arg(ss, 2, 10, QLatin1Char('0'))
        .arg(ff, 2, 10, QLatin1Char('0'));
}

// A line's leading tags in the bar's form; a line tagged at the very start is shown half a
// second in, as the bar has always done.
QString normaliseTags(QStringView tags)
{
    QString normal;
    qsizetype at = 0;
    while (const qsizetype tag = leadingTagLength(tags.mid(at))) {
        normal += normaliseTag(tags.mid(at, tag));
        at += tag;
    }
    normal.replace(QStringLiteral("[00:00:00]"), QStringLiteral("[00:00:30]"));
    return normal;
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
            line = normaliseTags(QStringView(line).left(tags)) + line.mid(tags);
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

int LyricsTickKey(qint64 tick)
{
    return int(tick / 3600 % 24 * 10000 + tick / 60 % 60 * 100 + tick % 60);
}

QHash<int, int> LyricsTagLines(const QStringList& lines)
{
    QHash<int, int> first;
    auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        for (qsizetype at = line.indexOf(u'['); at >= 0 && at + 10 <= line.size(); at = line.indexOf(u'[', at + 1)) {
            const QStringView tag = QStringView(line).mid(at, 10);
            if (tag[3] != u':' || tag[6] != u':' || tag[9] != u']')
                continue;
            int key = 0;
            for (const qsizetype place : {1, 2, 4, 5, 7, 8}) {
                const int d = digit(tag[place]);
                key = d < 0 || key < 0 ? -1 : key * 10 + d;
            }
            if (key >= 0 && !first.contains(key))
                first.insert(key, i);
        }
    }
    return first;
}
