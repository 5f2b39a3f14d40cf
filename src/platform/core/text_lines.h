#pragma once

#include <QList>

// The lines of a text or of a file's bytes, as the system's string lists and memos take them: a
// line ends with CR LF, a lone CR or a lone LF, a break at the very end starts no further line,
// and an empty text has no lines. Only the breaks are looked at, so a text that holds escaped
// stray bytes of the code page splits too (a regular expression matches nothing in such text).
template <typename View>
QList<View> splitLines(View text)
{
    QList<View> lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}
