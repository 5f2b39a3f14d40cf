/*
 * Undoes desktop entry string escapes and splits Exec values into arguments. value takes the first
 * line starting with "key=" and unescapes the rest of it. execArguments scans character by
 * character, collecting words between spaces, and endWord decides when each word is complete
 * whether it is kept or replaced as a field code.
 */
#include "support/desktop_entry_reading.h"

namespace desktopentry {

namespace {

QString unescapeValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A trailing lone backslash is kept as it stands, and an unknown escape such as "\;" gives
        // just the escaped character.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        text += next == u's'   ? QChar(u' ')
                : next == u'n' ? QChar(u'\n')
                : next == u't' ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                               : next;
    }
    return text;
}

}  // namespace

QString value(const QString& entry, const QString& key)
{
    for (const QString& line : entry.split(u'\n')) {
        // No spaces are trimmed, so "Name = x" does not match the key "Name".
        if (line.startsWith(key + u'='))
            return unescapeValue(line.mid(key.size() + 1));
    }
    return {};
}

QStringList execArguments(const QString& exec, const QStringList& fieldValues)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    const auto endWord = [&] {
        // Only an unquoted two-character word such as "%k" counts as a field code. Each entry
        // "%k=/a" in fieldValues adds "/a" (mid(3) drops "%k="), so several matches give several
        // words and none drops it.
        if (inWord && !quoted && word.size() == 2 && word.startsWith(u'%') && word != QLatin1String("%%")) {
            for (const QString& field : fieldValues) {
                if (field.startsWith(word + u'='))
                    words << field.mid(3);
            }
        } else if (inWord) {
            words << word;
        }
        word.clear();
        inWord = false;
        quoted = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Runs of spaces add no empty words because endWord pushes only when inWord is set, yet a
        // quoted "" still yields an empty word.
        if (c == u' ') {
            endWord();
        } else if (c == u'"') {
            inWord = true;
            quoted = true;
            for (++i; i < exec.size() && exec[i] != u'"'; ++i) {
                // Within double quotes a backslash makes the next character literal.
                if (exec[i] == u'\\' && i + 1 < exec.size())
                    ++i;
                else if (exec[i] == u'%' && i + 1 < exec.size() && exec[i + 1] == u'%')
                    ++i;
                word += exec[i];
            }
        } else if (c == u'\'') {
            inWord = true;
            quoted = true;
            for (++i; i < exec.size() && exec[i] != u'\''; ++i)
                word += exec[i];
        } else {
            inWord = true;
            if (c == u'%' && i + 1 < exec.size() && exec[i + 1] == u'%')
                ++i;
            word += c;
        }
    }
    endWord();
    return words;
}

}  // namespace desktopentry
