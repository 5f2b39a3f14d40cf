#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lyrics files: plain text in the system's code page with CR LF line ends, one lyric a line,
// each line beginning with one or more time tags "[MM:SS:FF]" (minutes 00..23, seconds,
// sixtieths of a second), the newest first.

// A player position in milliseconds as sixtieths of a second, and the time tag of such a tick
// (the minutes start again at 00 after 23).
qint64 LyricsTick(qint64 position);
QString LyricsTagOfTick(qint64 tick);
// The time tag of a player position in milliseconds: [00:00:00] at 0, [01:01:30] at 61 500.
QString LyricsTag(qint64 position);

// The text as the lyrics bar reads it: tags written "[mm:ss.xx]" become "[mm:ss:xx]", with
// hundredths of 60 and above read as 59, and a line tagged at the very start is shown half a
// second in. The replacements act on the whole text, lyric words included.
QString NormaliseLyrics(QString text);

// The lines of a text as a memo holds them: split at CR LF, LF or CR, with no line after a
// final line end.
QStringList LyricsLines(const QString& text);

// A line's lyric: the line less up to eleven leading tags (everything up to and including each
// first "]").
QString LyricOfLine(const QString& line);

// A line less everything up to and including its first "]"; the line itself without one.
QString WithoutFirstTag(const QString& line);

// The index of the first line that holds the tag anywhere, -1 when none does.
int LyricsLineWithTag(const QStringList& lines, const QString& tag);

// The bytes of a lyrics file holding the lines.
QByteArray LyricsFileBytes(const QStringList& lines);
