#pragma once

#include "platform/core/ini_file.h"

#include <QString>

// The value conventions of an interface file, for the reads of one section:
// - a word flag is the text "true" or "false", compared exactly ("True", "1" or a missing key is
//   neither);
// - a number flag is written 1 or 0 and read as an integer, any integer but 0 being on; a text
//   that is no integer (the word "true" too) gives the read's default;
// - an integer is decimal, or hexadecimal after "$" or "0x"; anything else gives the read's default;
// - a colour is an integer: 0x00BBGGRR, or 0x800000nn for the system colour nn.
class SectionReader {
public:
    SectionReader(const IniFile& ini, QString section) : ini_(ini), section_(std::move(section)) {}

    const QString& section() const { return section_; }

    QString text(const QString& key, const QString& def = QString()) const
    {
        return ini_.readString(section_, key, def);
    }
    int integer(const QString& key, int def) const { return ini_.readInteger(section_, key, def); }
    bool flag(const QString& key, bool def = false) const { return ini_.readBool(section_, key, def); }
    bool wordTrue(const QString& key) const { return isWordTrue(text(key)); }

    static bool isWordTrue(const QString& value) { return value == QLatin1String("true"); }
    static bool isWordFalse(const QString& value) { return value == QLatin1String("false"); }

private:
    const IniFile& ini_;
    QString section_;
};

// The writes of one section, in the same encodings.
class SectionWriter {
public:
    SectionWriter(IniFile& ini, QString section) : ini_(ini), section_(std::move(section)) {}

    void text(const QString& key, const QString& value) { ini_.writeString(section_, key, value); }
    void integer(const QString& key, int value) { ini_.writeInteger(section_, key, value); }
    void flag(const QString& key, bool on) { ini_.writeBool(section_, key, on); }
    void word(const QString& key, bool on)
    {
        ini_.writeString(section_, key, on ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    IniFile& ini_;
    QString section_;
};
