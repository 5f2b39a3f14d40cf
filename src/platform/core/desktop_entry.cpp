#include "platform/core/desktop_entry.h"

#include <algorithm>

namespace {

// The characters the desktop entry's rules reserve in an argument of Exec: one that holds any of
// them, or is empty, is quoted.
bool needsQuotes(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    return argument.isEmpty()
           || std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
}

// One argument of Exec, quoted only where it needs it: launchers that do not read quotes (the
// generic xdg-open runs `which` on the first word as it stands) then still find the program.
// Within double quotes '"', '`', '$' and '\' take a backslash; a "%" is doubled everywhere, so the
// desktop reads no field code in it.
QString execArgument(const QString& argument)
{
    const bool quoted = needsQuotes(argument);
    QString word = quoted ? QStringLiteral("\"") : QString();
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            word += u'\\';
        else if (c == u'%')
            word += u'%';
        word += c;
    }
    return quoted ? word + u'"' : word;
}

}  // namespace

QString desktopEntryValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c.category() != QChar::Other_Control)
            escaped += c;
    }
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

QString desktopExecValue(const QStringList& arguments, const QString& fieldCodes)
{
    QStringList words;
    for (const QString& argument : arguments)
        words << execArgument(argument);
    if (!fieldCodes.isEmpty())
        words << fieldCodes;
    return desktopEntryValue(words.join(u' '));
}

QString shellQuoted(const QString& text)
{
    return u'\'' + QString(text).replace(QStringLiteral("'"), QStringLiteral("'\\''")) + u'\'';
}
