#pragma once

#include <QString>
#include <QStringList>

// The lines of a text as the system's string lists and memos take them: a line ends with CR LF,
// a lone CR or a lone LF, a break at the very end starts no further line, and an empty text has
// no lines. Any text splits, the escaped stray bytes of the code page included (a regular
// expression matches nothing in text that holds them).
QStringList splitTextLines(QStringView text);
