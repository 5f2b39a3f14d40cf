#include "fuzz_support.h"

#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/text_codec.h"

#include <QList>
#include <QStringList>

#include <iterator>
#include <utility>

// Feeds any bytes to the INI reader as an interface file and checks what a reader relies on:
// - any bytes decode from the code page and encode back to the same bytes;
// - a write of one key changes that key only: every other section, key and value reads as before,
//   a new key comes last in its section and a new section last in the file;
// - the written value reads back as the reader gives values: trimmed, without enclosing quotes,
//   up to its first line break; or the write is refused with PlatformError (a line of the file
//   could not hold it) and changes nothing.

namespace {

struct Section {
    QString name;
    QList<std::pair<QString, QString>> values;  // key and value, in file order

    bool operator==(const Section&) const = default;
};

// What a reader sees of a file: the first of duplicate sections and keys, in file order.
using Contents = QList<Section>;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Contents contentsOf(const IniFile& ini)
{
    Contents out;
    for (const QString& section : ini.readSections()) {
        Section s{section, {}};
        for (const QString& key : ini.readSection(section)) {
            s.values.append({key, ini.readString(section, key, QString())});
            ini.readInteger(section, key, -1);
        }
        out.append(s);
    }
    return out;
}

// A write as the reader should see it afterwards.
void put(Contents& contents, const QString& section, const QString& key, const QString& value)
{
    auto s = std::find_if(contents.begin(), contents.end(),
                          [&](const Section& c) { return sameName(c.name, section); });
    if (s == contents.end())
        s = contents.insert(contents.end(), Section{section, {}});
    for (auto& [k, v] : s->values) {
        if (sameName(k, key)) {
            v = value;
            return;
        }
    }
    s->values.append({key, value});
}

// A value written, and what the reader gives back.
const std::pair<const char*, const char*> kWrites[] = {
    {"written", "written"},   {"  spaced out  ", "spaced out"},
    {"\"quoted\"", "quoted"}, {"第一行\r\n第二行", "第一行"},
    {"[图]", "[图]"},         {"", ""},
};

const QString kAddedSection = QStringLiteral("新的节");
const QString kAddedKey = QStringLiteral("added");
const QString kAddedValue = QStringLiteral("新值");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FUZZ_CHECK(encodeLocalText(decodeLocalText(bytes)) == bytes, "the code page round trip changed the bytes");

    const QString path = scratchFile(QStringLiteral("interface.dat"), bytes);
    const auto& [written, readBack] = kWrites[size % std::size(kWrites)];
    Contents expected;
    {
        IniFile ini(path);
        expected = contentsOf(ini);
        QString section = QStringLiteral("fuzz");
        QString key = QStringLiteral("key");
        // A key of the file, picked by the input.
        for (qsizetype i = 0, pick = qsizetype(size / 7); i < expected.size() && key == QLatin1String("key"); ++i) {
            const Section& s = expected[(i + pick) % expected.size()];
            if (!s.values.isEmpty()) {
                section = s.name;
                key = s.values[pick % s.values.size()].first;
            }
        }
        try {
            ini.writeString(section, key, QString::fromUtf8(written));
            put(expected, section, key, QString::fromUtf8(readBack));
        } catch (const PlatformError&) {
        }
        ini.writeString(kAddedSection, kAddedKey, kAddedValue);
        put(expected, kAddedSection, kAddedKey, kAddedValue);
    }
    // A new document on the file: what any reader sees now.
    FUZZ_CHECK(contentsOf(IniFile(path)) == expected, "a write changed more than its key, or did not read back");
    return 0;
}
