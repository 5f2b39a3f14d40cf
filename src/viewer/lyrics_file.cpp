#include "viewer/lyrics_file.h"

#include "platform/core/text_codec.h"
#include "platform/core/text_lines.h"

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

QString NormaliseLyrics(QString text)
{
    for (char d = '0'; d <= '9'; ++d) {
        for (char e = '0'; e <= '5'; ++e) {
            const QString from = QLatin1Char(d) + QStringLiteral(".") + QLatin1Char(e);
            text.replace(from, QLatin1Char(d) + QStringLiteral(":") + QLatin1Char(e));
        }
    }
    for (int nn = 60; nn <= 99; ++nn)
        text.replace(QStringLiteral(".%1]").arg(nn), QStringLiteral(":59]"));
    text.replace(QStringLiteral("[00:00:00]"), QStringLiteral("[00:00:30]"));
    return text;
}

QStringList LyricsLines(const QString& text)
{
    return splitTextLines(text);
}

QString WithoutFirstTag(const QString& line)
{
    const qsizetype end = line.indexOf(u']');
    return end < 0 ? line : line.mid(end + 1);
}

QString LyricOfLine(const QString& line)
{
    QString text = line;
    for (int i = 0; i < 11 && text.contains(u']'); ++i)
        text = WithoutFirstTag(text);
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

QByteArray LyricsFileBytes(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return encodeLocalText(text);
}
