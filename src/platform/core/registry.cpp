/*
 * Keeps every registry key in one text store file, cached in memory by a single process-wide Store
 * whose mutex each Registry call takes. Each call runs refresh so the cached keys match the file's
 * current stamp, then reads or changes the key list. Every change writes the whole list back
 * through save. A Registry object holds only a root, a key path and an open flag, and joins them
 * into the full path, so keys of all roots share one list.
 */
#include "platform/core/registry.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"
#include "platform/core/write_refusal.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

// The store is a UTF-8 text file in the layout of a registry export:
//
//   [HKEY_CURRENT_USER\Control Panel\Desktop\Change]
//   "play"=dword:00000001
//   "song"="D:\\music"
//
// one section per key (a key without values is kept as a bare section), value names and strings
// quoted with \\, \", \n and \r escaped. Lines that do not parse are skipped on reading.

namespace {

// isNumber tells which of number and text holds the data; the other keeps its default.
struct RegValue {
    QString name;
    bool isNumber = false;
    quint32 number = 0;
    QString text;
};

// Values keep the order they were added in, and save writes them in that order.
struct RegKey {
    QString path;  // root name and key path, joined by backslashes
    std::vector<RegValue> values;

    // The pointer points into values, so a later push_back or erase on the same key can leave it
    // dangling.
    RegValue* find(const QString& name)
    {
        for (RegValue& v : values) {
            if (v.name.compare(name, Qt::CaseInsensitive) == 0)
                return &v;
        }
        return nullptr;
    }
};

// Any root that is not listed, CurrentUser included, falls through to HKEY_CURRENT_USER.
QString rootName(Registry::RootKey root)
{
    switch (root) {
    case Registry::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Registry::CurrentUser:
        break;
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

// "\a\\b\" -> "a\b": no leading, trailing or doubled backslashes.
QString normalKeyPath(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// Escapes exactly what unquote reads back, so a name or text survives a save and a parse
// unchanged; for example a"b becomes "a\"b" with its surrounding quotes.
QString quoted(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out + u'"';
}

// Reads a quoted string at pos; pos then stands after its closing quote.
std::optional<QString> unquote(QStringView line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c == u'\\' && pos + 1 < line.size()) {
            c = line[++pos];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
        }
        out += c;
    }
    // Without a closing quote nothing is returned, and pos is left at the end of the line.
    return std::nullopt;
}

// Accepts "name"=dword:hex or "name"="text". "play"=dword:00000001 gives the number 1. Hex digits
// that are invalid or too large for 32 bits, or anything after the closing quote of a string, make
// the line invalid.
std::optional<RegValue> parseValueLine(QStringView line)
{
    qsizetype pos = 0;
    RegValue v;
    const auto name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    v.name = *name;
    ++pos;
    const QStringView rest = line.mid(pos);
    if (rest.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        v.number = rest.mid(6).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        v.isNumber = true;
        return v;
    }
    const auto text = unquote(line, pos);
    if (!text || pos != line.size())
        return std::nullopt;
    v.text = *text;
    return v;
}

// loadedFrom_ notices when the file path changes, stamp_ is the stamp of the content last parsed
// or written, and usable_ is the last answer refresh gave.
class Store {
public:
    std::mutex mutex;

    // XDG_CONFIG_HOME is used only when it holds an absolute path; otherwise the store goes under
    // ~/.config.
    QString file() const
    {
        if (!override_.isEmpty())
            return override_;
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!QDir::isAbsolutePath(base))
            base = QDir::homePath() + QStringLiteral("/.config");
        return base + QStringLiteral("/morphalux/registry");
    }

    // Clearing the stamp makes the next refresh read the new file instead of keeping the keys of
    // the old one.
    void setFile(const QString& path)
    {
        override_ = path;
        stamp_ = FileStamp{};
    }

    // Brings the keys up to date with the file; false when the file cannot be read.
    bool refresh()
    {
        const QString path = file();
        if (path != loadedFrom_) {
            loadedFrom_ = path;
            stamp_ = FileStamp{};
        }
        const FileStamp now = stampOf(path);
        // An Unknown stamp never counts as a match, so the file is read again; a matching stamp
        // keeps the cached keys and the earlier answer.
        if (now.state != FileStamp::Unknown && now == stamp_)
            return usable_;
        keys_.clear();
        stamp_ = now;
        // A missing file is usable and gives no keys; an unreadable one makes every later access
        // fail until its stamp changes.
        usable_ = now.state != FileStamp::Unreadable;
        if (now.state != FileStamp::Present)
            return usable_;
        QByteArray bytes;
        QString error;
        const FileStamp read = readStamped(path, &bytes, &error, kSettingsFileBound);
        usable_ = read.state != FileStamp::Unreadable;
        if (read.state == FileStamp::Present) {
            // The stamp returned with the bytes replaces the one taken before the read, so the
            // cache is tied to the bytes that were parsed.
            stamp_ = read;
            parse(QString::fromUtf8(bytes));
        }
        return usable_;
    }

    // Writes every key; throws PlatformError when the file cannot be written, and the keys are
    // then read again from the file at the next access.
    void save()
    {
        QString text = QStringLiteral("; Morphalux settings\n");
        for (const RegKey& key : keys_) {
            text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
            for (const RegValue& v : key.values) {
                text += quoted(v.name) + u'=';
                // Numbers take eight zero-padded hex digits: 1 is written as dword:00000001.
                text += v.isNumber ? QStringLiteral("dword:%1").arg(v.number, 8, 16, QChar(u'0')) : quoted(v.text);
                text += u'\n';
            }
        }
        const QString path = file();
        try {
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeFileAtomic(path, text.toUtf8());
        } catch (...) {
            // Without a stamp the next refresh reads the file again, so an in-memory change that
            // was not written is dropped.
            stamp_ = FileStamp{};
            throw;
        }
        // Taking the stamp of our own write keeps the next refresh from parsing the file again.
        stamp_ = stampOf(path);
    }

    RegKey* findKey(const QString& path)
    {
        for (RegKey& key : keys_) {
            if (key.path.compare(path, Qt::CaseInsensitive) == 0)
                return &key;
        }
        return nullptr;
    }

    // A key exists when it was made itself or as the parent of another; a root always does.
    bool keyExists(const QString& path) const
    {
        // A path without a backslash is a bare root name. With only "HKEY_CURRENT_USER\Control
        // Panel\Desktop" stored, "HKEY_CURRENT_USER\Control Panel" exists, but
        // "HKEY_CURRENT_USER\Control" does not, because asParent requires the trailing backslash.
        if (!path.contains(u'\\'))
            return true;
        const QString asParent = path + u'\\';
        for (const RegKey& key : keys_) {
            if (key.path.compare(path, Qt::CaseInsensitive) == 0 || key.path.startsWith(asParent, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    // The returned reference points into keys_, and the next push_back can invalidate it.
    RegKey& makeKey(const QString& path)
    {
        if (RegKey* key = findKey(path))
            return *key;
        keys_.push_back(RegKey{path, {}});
        return keys_.back();
    }

private:
    // Repeated sections merge into one key, a repeated value name keeps its first value, and
    // values before any section are dropped.
    void parse(const QString& text)
    {
        RegKey* current = nullptr;
        for (const QString& rawLine : text.split(u'\n')) {
            const QStringView line = QStringView(rawLine).trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                const QString path = line.mid(1, line.size() - 2).toString();
                current = &makeKey(path);
                continue;
            }
            const auto value = parseValueLine(line);
            if (current && value && !current->find(value->name))
                current->values.push_back(*value);
        }
    }

    QString override_;
    QString loadedFrom_;
    FileStamp stamp_;
    bool usable_ = false;
    std::vector<RegKey> keys_;
};

Store& store()
{
    static auto* s = new Store;  // never destroyed: registry objects may outlive the statics
    return *s;
}

}  // namespace

Registry::Registry() = default;

Registry::~Registry() = default;

namespace {

// An empty key names the root itself.
QString fullPath(Registry::RootKey root, const QString& key)
{
    return key.isEmpty() ? rootName(root) : rootName(root) + u'\\' + key;
}

// Returns null both when the store cannot be read and when the value is absent. The caller must
// hold the store's mutex.
const RegValue* findValue(Store& s, const QString& path, const QString& name)
{
    if (!s.refresh())
        return nullptr;
    RegKey* key = s.findKey(path);
    return key ? key->find(name) : nullptr;
}

}  // namespace

bool Registry::openKey(const QString& key, bool create)
{
    // A key not starting with a backslash is relative to the key that is open, as on Windows.
    QString path = normalKeyPath(key);
    // With "Control Panel" open, "Desktop" opens "Control Panel\Desktop", "\Desktop" opens
    // "Desktop" under the root, and an empty key stays on the open key.
    if (open_ && !key.startsWith(u'\\') && !key_.isEmpty())
        path = path.isEmpty() ? key_ : key_ + u'\\' + path;

    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (!s.refresh())
        return false;
    const QString full = fullPath(root_, path);
    if (!s.keyExists(full)) {
        if (!create)
            return false;
        // A key that exists only as a parent is not added as its own section. A created key is
        // saved at once.
        s.makeKey(full);
        try {
            s.save();
        } catch (const WriteRefused&) {
            // A link in the store's place: the key opens, and each write that would go through
            // the link is refused with a message that names it.
        } catch (const PlatformError&) {
            return false;
        }
    }
    // key_ is kept relative to the root, so a later setRootKey moves the same path to another
    // root.
    key_ = path;
    open_ = true;
    return true;
}

void Registry::closeKey()
{
    key_.clear();
    open_ = false;
}

bool Registry::valueExists(const QString& name) const
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return findValue(s, fullPath(root_, key_), name) != nullptr;
}

// Returns false when the store cannot be read, the key or value is absent, or the write fails.
// After a failed write the cleared stamp brings the value back at the next refresh.
bool Registry::deleteValue(const QString& name)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (!s.refresh())
        return false;
    RegKey* key = s.findKey(fullPath(root_, key_));
    if (!key)
        return false;
    const auto removed = std::erase_if(
        key->values, [&](const RegValue& v) { return v.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (removed == 0)
        return false;
    try {
        s.save();
    } catch (const PlatformError&) {
        return false;
    }
    return true;
}

int Registry::readInteger(const QString& name) const
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const RegValue* v = findValue(s, fullPath(root_, key_), name);
    if (!v)
        throw PlatformError(QStringLiteral("无法读取注册表值“%1”。").arg(name));
    if (!v->isNumber)
        throw PlatformError(QStringLiteral("注册表值“%1”的数据类型不对。").arg(name));
    // The stored 32 bits are read as a signed int: dword:ffffffff comes back as -1.
    return int(v->number);
}

bool Registry::readBool(const QString& name) const
{
    return readInteger(name) != 0;
}

// An absent value gives an empty string here instead of throwing; only a number stored under the
// name throws.
QString Registry::readString(const QString& name) const
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const RegValue* v = findValue(s, fullPath(root_, key_), name);
    if (!v)
        return {};
    if (v->isNumber)
        throw PlatformError(QStringLiteral("注册表值“%1”的数据类型不对。").arg(name));
    return v->text;
}

namespace {

// A missing key is created as part of the write, even when it was never opened with create.
void writeValue(Registry::RootKey root, const QString& keyPath, const QString& name, const RegValue& value)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (!s.refresh()) {
        throw PlatformError(QStringLiteral("无法写入注册表值“%1”：设置文件“%2”无法读取。").arg(name, s.file()));
    }
    RegKey& key = s.makeKey(fullPath(root, keyPath));
    if (RegValue* existing = key.find(name)) {
        const QString keptName = existing->name;  // the name keeps the spelling it was made with
        *existing = value;
        existing->name = keptName;
    } else {
        key.values.push_back(value);
        key.values.back().name = name;
    }
    try {
        s.save();
    } catch (const PlatformError& e) {
        throw PlatformError(QStringLiteral("无法写入注册表值“%1”：%2").arg(name, e.message()));
    }
}

}  // namespace

void Registry::writeInteger(const QString& name, int value)
{
    RegValue v;
    v.isNumber = true;
    // Negative values are stored as their 32-bit pattern: -1 becomes dword:ffffffff.
    v.number = quint32(value);
    writeValue(root_, key_, name, v);
}

void Registry::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void Registry::writeString(const QString& name, const QString& value)
{
    RegValue v;
    v.text = value;
    writeValue(root_, key_, name, v);
}

QString Registry::storeFile()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.file();
}

// An empty path returns the store to the default file under the config folder.
void Registry::setStoreFile(const QString& path)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.setFile(path);
}
