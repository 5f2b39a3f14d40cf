#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The system's files are in the Chinese ANSI code page. We read and write them as GB18030,
// a strict superset of GBK: every GBK byte sequence decodes and re-encodes byte-exact, and any
// character can be written without loss.
QString decodeLocalText(const QByteArray& bytes);
QByteArray encodeLocalText(const QString& text);

// Plain text files (text pages, the shared text, lyrics) are split into lines on their bytes, at
// CR LF, LF or CR, before anything is decoded, so that no broken character can join two lines; a
// line end at the very end starts no further line. A file that is valid UTF-8 and holds at least
// one multi-byte character is read as UTF-8 (a leading byte-order mark dropped), as text made on
// this desktop is; any other file is read as GB18030. Writers keep writing GB18030.
QStringList decodeTextLines(const QByteArray& bytes);

// The same split for the system's own files in INI form, which are GB18030 whatever their bytes
// look like, every line read as GB18030.
QStringList decodeLocalTextLines(const QByteArray& bytes);

// True for bytes that are valid UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF)
// and hold at least one multi-byte character.
bool isMultiByteUtf8(const QByteArray& bytes);
