/*
 * Splits text into lines at CR LF, a lone CR or a lone LF, dropping the breaks; a trailing break
 * adds no empty line, and empty text yields none.
 */
#include "platform/core/text_lines.h"

QStringList splitTextLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start).toString());
    return lines;
}
