#include "platform/core/address_check.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One round of decoding: each "%" and two hexadecimal digits become their byte; any other "%"
// stays as it is, with what follows it.
QByteArray decodedOnce(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = bytes[i] == '%' && i + 2 < bytes.size() ? hexValue(bytes[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(bytes[i + 2]) : -1;
        if (low >= 0) {
            out.append(char(high << 4 | low));
            i += 2;
        } else {
            out.append(bytes[i]);
        }
    }
    return out;
}

// The text after every decoding a chain of programs might apply: each round decodes the escapes
// the last one made, until nothing changes.
QString fullyDecoded(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    for (int round = 0; round < 16; ++round) {
        const QByteArray decoded = decodedOnce(bytes);
        if (decoded == bytes)
            break;
        bytes = decoded;
    }
    return QString::fromUtf8(bytes);
}

// A parameter name as a mail program compares it: without the blanks and control characters a
// reader skips, in lower case.
QString parameterName(QStringView parameter)
{
    const qsizetype equals = parameter.indexOf(u'=');
    QString name;
    for (const QChar c : parameter.left(equals < 0 ? parameter.size() : equals)) {
        if (!c.isSpace() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            name.append(c);
    }
    return name.toCaseFolded();
}

}  // namespace

AddressVerdict judgeAddress(const QString& address)
{
    const QString text = address.trimmed();
    static const QRegularExpression webOrMail(QStringLiteral(R"(^(https?://|mailto:|www\.)\S)"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (!webOrMail.match(text).hasMatch())
        return AddressVerdict::NotWebOrMail;
    if (!text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return AddressVerdict::Web;
    // Every parameter, however it is written: "?", "&" and ";" each begin one for some mail
    // program, and an escape may stand for any of them.
    const QString decoded = fullyDecoded(text.mid(7));
    static const QRegularExpression separators(QStringLiteral("[?&;]"));
    const QStringList parts = decoded.split(separators);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parameterName(parts[i]).startsWith(QLatin1String("attach")))
            return AddressVerdict::AttachesFile;
    }
    return AddressVerdict::Mail;
}
