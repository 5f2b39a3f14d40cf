#pragma once

#include <QString>
#include <QStringList>

// Desktop entries ("*.desktop") as desktops read them: one key a line, so a value holding a line
// break would begin a key of its own, and Exec split into arguments by quotes, with "%" starting a
// field code.

// A string value: a backslash, a line break, a tab and a carriage return written as escapes, a
// leading blank as "\s". Other control characters have no escape and are left out.
QString desktopEntryValue(const QString& value);

// The value of an Exec key that runs the program with the arguments as given, each one quoted
// where it holds a character the desktop entry's rules reserve, followed by the field codes (such
// as "%f"), which the desktop expands.
QString desktopExecValue(const QStringList& arguments, const QString& fieldCodes = QString());

// A text as a single-quoted word of the POSIX shell.
QString shellQuoted(const QString& text);
