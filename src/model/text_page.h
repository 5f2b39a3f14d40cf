#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text pages and the shared text: plain text files in the "\data\" folder of the program folder.
// A text page belongs to one row of one link page of one main element; its name is the link
// page, the main element's text-page prefix (its letter "b", "c" or "l", its number and "0000")
// and the row, all decimal: link page 1 of main button 1, row 1 is "1b100001". The shared text
// "\data\begin.txt" is what the text box shows when the album starts.
//
// Content: lines in the system's code page, each ended by CR LF, the last one too; an empty
// list of lines is an empty file. Readers split at CR LF, and at a lone CR or LF, and take a
// file made as UTF-8 as such (decodeTextLines).

// True for the thirty text-page prefixes "b10000" .. "b100000", "c10000" .. "c100000" and
// "l10000" .. "l100000", compared exactly.
bool isTextPagePrefix(const QString& prefix);

// The text page's name from the link page as the link editor shows it, the prefix and the row.
QString textPageName(const QString& page, const QString& prefix, int row);

// The files, under a program folder given without its trailing separator.
QString textPagePath(const QString& programFolder, const QString& name);
QString sharedTextPath(const QString& programFolder);

// The bytes of lines, in GB18030.
QByteArray textBytes(const QStringList& lines);

// The lines of the text an editor shows: its text split at line breaks, where a break at the very
// end starts no further line.
QStringList editorTextLines(const QString& text);

// Whole-file read and write; both throw PlatformError with a clear message on failure, and a
// write that fails leaves the old file as it was.
QStringList readTextFile(const QString& path);
void writeTextFile(const QString& path, const QStringList& lines);
