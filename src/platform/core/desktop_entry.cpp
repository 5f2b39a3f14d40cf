#include "platform/core/desktop_entry.h"

namespace {

// One argument of Exec: within double quotes, '"', '`', '$' and '\' take a backslash; a "%" is
// doubled, so the desktop reads no field code in it.
QString execArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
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
