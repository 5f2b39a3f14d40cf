#pragma once

#include "platform/core/text_codec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// An INI file as the designer writes one: sections of keys, CR LF line ends, in the system's
// code page.
class InterfaceText {
public:
    InterfaceText& section(const QString& name)
    {
        if (!lines_.isEmpty())
            lines_ << QString();
        lines_ << QLatin1Char('[') + name + QLatin1Char(']');
        return *this;
    }
    InterfaceText& key(const QString& name, const QString& value)
    {
        lines_ << name + QLatin1Char('=') + value;
        return *this;
    }
    InterfaceText& key(const QString& name, int value) { return key(name, QString::number(value)); }
    QByteArray bytes() const { return encodeLocalText(lines_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

private:
    QStringList lines_;
};
