#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Lyrics files: plain text with CR LF line ends (read and written as text pages are, see
// model/text_page.h), one lyric a line, each line beginning with one or more time tags
// "[MM:SS:FF]" (minutes 00..23, seconds, sixtieths of a second), the newest first.

// A player position in milliseconds as sixtieths of a second, and the time tag of such a tick
// (the minutes start again at 00 after 23).
qint64 LyricsTick(qint64 position);
QString LyricsTagOfTick(qint64 tick);
// The time tag of a player position in milliseconds: [00:00:00] at 0, [01:01:30] at 61 500.
QString LyricsTag(qint64 position);

// A line's leading tags are the time tags one after another from its start: "[" minutes ":"
// seconds "]", the seconds optionally followed by "." or ":" and a fraction. The lyric words
// follow them, and a "]" or a "3.5" among the words is part of the words.

// The lines as the lyrics bar reads them: each line's leading tags in the form "[MM:SS:FF]",
// "[mm:ss]" at the whole second and "[mm:ss.xx]" or "[mm:ss.xxx]" at the sixtieth its decimal
// fraction falls in; "[00:00:00]" becomes "[00:00:30]", so a line tagged at the very start is
// shown half a second in. The words are left as written.
QStringList NormaliseLyrics(QStringList lines);

// A line's lyric: the line less up to eleven leading tags.
QString LyricOfLine(const QString& line);

// A line less its first leading tag; the line itself when it does not begin with one.
QString WithoutFirstTag(const QString& line);

// The index of the first line that holds the tag anywhere, -1 when none does.
int LyricsLineWithTag(const QStringList& lines, const QString& tag);

// The key of a time tag [MM:SS:FF] (two digits each): MMSSFF read as a decimal number; and the
// key of the tag of a tick.
int LyricsTickKey(qint64 tick);

// For each time tag of the form [MM:SS:FF] that the lines hold anywhere, by its key, the first
// line that holds it: the line LyricsLineWithTag finds by reading every line, found at once
// however long the lyrics are.
QHash<int, int> LyricsTagLines(const QStringList& lines);
