#include "fuzz_support.h"

#include "platform/core/platform_error.h"
#include "platform/core/registry.h"

#include <QStringList>

#include <optional>

// Feeds any bytes to the registry store as its file, reads the values of the settings key, writes
// one value and checks that every value read before reads the same afterwards, with its type,
// and that the written one reads back.

namespace {

struct Value {
    bool exists = false;
    std::optional<int> number;  // a DWORD
    QString text;               // a string

    bool operator==(const Value&) const = default;
};

Value valueOf(const Registry& key, const QString& name)
{
    Value v;
    v.exists = key.valueExists(name);
    try {
        v.number = key.readInteger(name);
    } catch (const PlatformError&) {
    }
    try {
        v.text = key.readString(name);
    } catch (const PlatformError&) {
    }
    return v;
}

// The names the program reads, and every quoted name at the start of a line of the input.
QStringList namesOf(const QByteArray& bytes)
{
    QStringList names = {QStringLiteral("play"), QStringLiteral("song"), QStringLiteral("Skins"),
                         QStringLiteral("form6.top"), QStringLiteral("color")};
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype end = line.indexOf('"', 1);
        if (line.startsWith('"') && end > 1 && names.size() < 40)
            names.append(QString::fromUtf8(line.mid(1, end - 1)));
    }
    return names;
}

const QString kWrittenName = QStringLiteral("written by the fuzzer");
const QString kWrittenText = QStringLiteral("D:\\音乐\\\"歌\"\r\n第二行");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = scratchFile(QStringLiteral("registry"), bytes);
    Registry::setStoreFile(path);
    const QStringList names = namesOf(bytes);

    QList<Value> before;
    {
        Registry key;
        if (!key.openKey(QString::fromLatin1(kSettingsKey), true))
            return 0;
        for (const QString& name : names)
            before.append(valueOf(key, name));
        key.writeString(kWrittenName, kWrittenText);
    }

    Registry::setStoreFile(path);  // read the file again
    Registry key;
    FUZZ_CHECK(key.openKey(QString::fromLatin1(kSettingsKey), false), "the written key is gone");
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(kWrittenName, Qt::CaseInsensitive) != 0)
            FUZZ_CHECK(valueOf(key, names[i]) == before[i], "a value reads differently after a write");
    }
    FUZZ_CHECK(key.readString(kWrittenName) == kWrittenText, "the written value does not read back");
    return 0;
}
