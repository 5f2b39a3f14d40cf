#include "platform/core/ini_file.h"

#include "platform/core/ini_write_hold.h"
#include "platform/core/write_refusal.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/int_text.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/text_codec.h"

#include <QHash>

#include <mutex>
#include <optional>
#include <vector>

// Where the private-profile functions leave room, the choices made here:
// - a line is a key when it has a non-empty name before its first "="; lines starting with ";"
//   are comments; a section header is "[" up to the last "]" on the line;
// - readInteger parses the whole value: "12abc" gives the default, as the system's INI objects
//   convert integers strictly (not the leading digits that GetPrivateProfileInt would take), and
//   takes "$" as well as "0x" before hexadecimal digits ("$40" is 64);
// - sectionExists is true only for a section with a key, as for the system's INI objects;
// - deleteKey removes every line of the key in the section and eraseSection every section of the
//   name, so that no duplicate comes to light in their place;
// - a value is written up to its first line break: the rest could not be read back and would
//   turn into lines of its own;
// - a write to an existing key with the same text leaves the file untouched.

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Trims the blanks the private-profile functions trim: ASCII white space only, so an
// ideographic space at the end of a Chinese caption is kept.
QStringView trimBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QString valueAsRead(QStringView raw)
{
    QStringView v = trimBlanks(raw);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

// A name matched without regard to case, as a hash key: equal under QString's case-insensitive
// comparison, hashed over the same case-folded code points.
struct NoCase {
    QString text;
};

bool operator==(const NoCase& a, const NoCase& b)
{
    return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
}

size_t qHash(const NoCase& key, size_t seed = 0)
{
    size_t h = seed ^ 0x9e3779b97f4a7c15ULL;
    const QString& s = key.text;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
            ++i;
        }
        h = (h ^ QChar::toCaseFolded(cp)) * 0x100000001b3ULL;
    }
    return h;
}

// Of duplicate names the first wins.
void addFirst(QHash<NoCase, qsizetype>& index, const QString& name, qsizetype at)
{
    const NoCase key{name};
    if (!index.contains(key))
        index.insert(key, at);
}

struct IniLine {
    QString raw;         // the line as in the file, without its line end
    bool entry = false;  // a "key=value" line
    QString key;         // trimmed, as written
    QString value;       // as read: trimmed, enclosing quotes removed
};

IniLine parseBodyLine(const QString& raw)
{
    IniLine line;
    line.raw = raw;
    const QStringView text = trimBlanks(raw);
    if (text.isEmpty() || text.front() == u';')
        return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        return line;
    const QStringView key = trimBlanks(text.left(eq));
    if (key.isEmpty())
        return line;
    line.entry = true;
    line.key = key.toString();
    line.value = valueAsRead(text.mid(eq + 1));
    return line;
}

// The name of a section header line, or nullopt when the line is not one.
std::optional<QString> headerName(const QString& raw)
{
    const QStringView text = trimBlanks(raw);
    if (text.isEmpty() || text.front() != u'[')
        return std::nullopt;
    const qsizetype close = text.lastIndexOf(u']');
    if (close <= 0)
        return std::nullopt;
    return trimBlanks(text.mid(1, close - 1)).toString();
}

struct IniSection {
    QString header;  // the header line as in the file
    QString name;
    std::vector<IniLine> lines;
    QHash<NoCase, qsizetype> keys;  // the first line of each key

    void reindex()
    {
        keys.clear();
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            if (lines[i].entry)
                addFirst(keys, lines[i].key, i);
        }
    }
    const IniLine* find(const QString& key) const
    {
        const auto it = keys.constFind(NoCase{key});
        return it == keys.cend() ? nullptr : &lines[*it];
    }
    bool firstOfItsKey(qsizetype i) const { return keys.value(NoCase{lines[i].key}, -1) == i; }
    bool hasKeys() const { return !keys.isEmpty(); }
};

QString cutAtLineBreak(const QString& value)
{
    // A line break would end the line in the file and turn the rest into lines of their own
    // (possibly a section header). Only the first line is ever read back, so only it is written.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.left(i);
    }
    return value;
}

}  // namespace

// The parsed text of one INI file, shared by every IniFile on that file. Each access compares
// the file's stamp with the one parsed and parses again when the file changed; each write edits
// the lines and writes the whole file atomically, every line it did not touch as it was.
class IniDocument {
public:
    explicit IniDocument(const QString& key) : key_(key) { setPath(key); }
    ~IniDocument();
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    static std::shared_ptr<IniDocument> open(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key)
    {
        std::lock_guard lock(mutex_);
        refresh();
        const IniSection* s = findSection(section);
        const IniLine* line = s ? s->find(key) : nullptr;
        if (!line)
            return std::nullopt;
        return line->value;
    }

    QStringList sectionNames()
    {
        std::lock_guard lock(mutex_);
        refresh();
        QStringList names;
        for (qsizetype i = 0; i < qsizetype(sections_.size()); ++i) {
            if (sectionIndex_.value(NoCase{sections_[i].name}, -1) == i)
                names.append(sections_[i].name);
        }
        return names;
    }

    QStringList keyNames(const QString& section, bool withValues)
    {
        std::lock_guard lock(mutex_);
        refresh();
        QStringList out;
        const IniSection* s = findSection(section);
        if (!s)
            return out;
        for (qsizetype i = 0; i < qsizetype(s->lines.size()); ++i) {
            const IniLine& line = s->lines[i];
            if (line.entry && s->firstOfItsKey(i))
                out.append(withValues ? line.key + u'=' + line.value : line.key);
        }
        return out;
    }

    bool sectionHasKeys(const QString& section)
    {
        std::lock_guard lock(mutex_);
        refresh();
        const IniSection* s = findSection(section);
        return s && s->hasKeys();
    }

    void write(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);
    void hold();
    void release();

private:
    void setPath(const QString& path)
    {
        path_ = path;
        encodedPath_ = fileNameBytes(path);
    }
    void refresh();
    void parse(const QString& text);
    void clear();
    void reindexSections();
    void prepareWrite();
    void save();
    void saveUnlessHeld();
    IniSection* findSection(const QString& name)
    {
        const auto it = sectionIndex_.constFind(NoCase{name});
        return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
    }

    const QString key_;       // the key in the registry of documents
    QString path_;            // the file read and written
    QByteArray encodedPath_;  // the same, ready for the stat at every access
    std::mutex mutex_;
    FileStamp stamp_;                // of the file as parsed; Unknown forces a read
    FileStamp folderStamp_;          // of its folder, while the file is missing
    QString unreadable_;             // why the file cannot be read; empty when it can
    std::vector<QString> preamble_;  // lines before the first section
    std::vector<IniSection> sections_;
    QHash<NoCase, qsizetype> sectionIndex_;  // the first section of each name
    int holds_ = 0;                          // IniWriteHolds on the file
    bool held_ = false;                      // written to while held: memory holds the file
};

namespace {

struct DocumentRegistry {
    std::mutex mutex;
    QHash<QString, std::weak_ptr<IniDocument>> documents;
};

DocumentRegistry& documentRegistry()
{
    // Never destroyed: documents held by objects that live to the end of the process may be
    // freed after every other static.
    static auto* registry = new DocumentRegistry;
    return *registry;
}

QString folderOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

}  // namespace

std::shared_ptr<IniDocument> IniDocument::open(const QString& path)
{
    const QString key = canonicalFolderKey(nativePath(path));
    DocumentRegistry& registry = documentRegistry();
    std::lock_guard lock(registry.mutex);
    std::weak_ptr<IniDocument>& slot = registry.documents[key];
    if (auto existing = slot.lock())
        return existing;
    auto document = std::make_shared<IniDocument>(key);
    slot = document;
    return document;
}

IniDocument::~IniDocument()
{
    DocumentRegistry& registry = documentRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.documents.find(key_);
    // Another document for the same file may have been opened since this one expired.
    if (it != registry.documents.end() && it->expired())
        registry.documents.erase(it);
}

void IniDocument::refresh()
{
    if (held_)
        return;
    FileStamp now = stampOf(encodedPath_);
    if (now.state == FileStamp::Missing) {
        // A file created under another case is the same file to the system. Look for it again
        // only when the folder changed, so that reads of a missing file stay cheap.
        const FileStamp folder = stampOf(folderOf(path_));
        if (!(folder == folderStamp_)) {
            folderStamp_ = folder;
            const QString found = nativePath(path_);
            if (found != path_) {
                setPath(found);
                now = stampOf(encodedPath_);
            }
        }
    }
    if (now.state != FileStamp::Unknown && now == stamp_)
        return;

    clear();
    stamp_ = now;
    if (now.state == FileStamp::Missing)
        return;
    QByteArray bytes;
    QString error;
    const FileStamp read = readStamped(path_, &bytes, &error, kSettingsFileBound);
    if (read.state == FileStamp::Present) {
        stamp_ = read;
        parse(decodeLocalText(bytes));
    } else if (read.state == FileStamp::Missing) {
        stamp_ = read;
    } else {
        unreadable_ = error;
    }
}

void IniDocument::clear()
{
    unreadable_.clear();
    preamble_.clear();
    sections_.clear();
    sectionIndex_.clear();
}

void IniDocument::parse(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > start && text[end - 1] == u'\r')
            --end;
        const QString raw = text.mid(start, end - start);
        start = next;

        if (const auto name = headerName(raw)) {
            sections_.push_back(IniSection{raw, *name, {}, {}});
            continue;
        }
        if (sections_.empty())
            preamble_.push_back(raw);
        else
            sections_.back().lines.push_back(parseBodyLine(raw));
    }
    for (IniSection& s : sections_)
        s.reindex();
    reindexSections();
}

void IniDocument::reindexSections()
{
    sectionIndex_.clear();
    for (qsizetype i = 0; i < qsizetype(sections_.size()); ++i)
        addFirst(sectionIndex_, sections_[i].name, i);
}

void IniDocument::prepareWrite()
{
    refresh();
    // Writing the whole file over one that cannot be read would lose its contents.
    if (!unreadable_.isEmpty())
        throw PlatformError(QStringLiteral("无法写入文件“%1”：它无法读取（%2）。").arg(path_, unreadable_));
}

void IniDocument::save()
{
    // A played album keeps what it writes into its own files for the run: its folder may stand
    // on a disc or in a friend's shared folder, and nothing of it is written.
    if (isInUnwrittenFolder(nativePath(path_)))
        return;
    QString text;
    auto addLine = [&text](const QString& line) {
        text.append(line);
        text.append(QLatin1String("\r\n"));
    };
    for (const QString& line : preamble_)
        addLine(line);
    for (const IniSection& s : sections_) {
        addLine(s.header);
        for (const IniLine& line : s.lines)
            addLine(line.raw);
    }
    try {
        writeFileAtomic(path_, encodeLocalText(text));
    } catch (...) {
        // The file is as it was: read it again at the next access instead of keeping the edit.
        stamp_ = FileStamp{};
        throw;
    }
    stamp_ = stampOf(encodedPath_);
}

void IniDocument::saveUnlessHeld()
{
    if (holds_ > 0) {
        held_ = true;
        return;
    }
    save();
}

void IniDocument::hold()
{
    std::lock_guard lock(mutex_);
    ++holds_;
}

void IniDocument::release()
{
    std::lock_guard lock(mutex_);
    if (--holds_ > 0 || !held_)
        return;
    held_ = false;
    save();
}

void IniDocument::write(const QString& section, const QString& key, const QString& value)
{
    std::lock_guard lock(mutex_);
    prepareWrite();
    const QString written = cutAtLineBreak(value);

    // Every line written must read back as what it was written for; otherwise the write is
    // refused and the file stays as it was. A key that begins with "[" would read as a section
    // header once its value holds a "]", and the keys after it would move into that section.
    auto refuse = [&]() {
        throw PlatformError(
            QStringLiteral("无法写入文件“%1”：节“%2”的键“%3”含有无法存入文件的字符。").arg(path_, section, key));
    };
    auto readsAsKey = [](const QString& raw, const QString& name) {
        const IniLine line = parseBodyLine(raw);
        return !headerName(raw) && line.entry && line.key.compare(trimBlanks(name), Qt::CaseInsensitive) == 0;
    };

    IniSection* s = findSection(section);
    const QString header = u'[' + section + u']';
    if (!s) {
        const auto name = headerName(header);
        if (section.contains(u'\r') || section.contains(u'\n') || !name || *name != trimBlanks(section))
            refuse();
    }
    const qsizetype existing = s ? s->keys.value(NoCase{key}, -1) : -1;
    const QString raw = (existing >= 0 ? s->lines[existing].key : key) + u'=' + written;
    if (!readsAsKey(raw, key))
        refuse();

    if (!s) {
        sections_.push_back(IniSection{header, section, {}, {}});
        addFirst(sectionIndex_, section, qsizetype(sections_.size()) - 1);
        s = &sections_.back();
    }
    if (existing >= 0) {
        IniLine& line = s->lines[existing];
        if (raw == line.raw)
            return;  // the file already says so
        line = parseBodyLine(raw);
    } else {
        // After the section's last key, so that blank lines and comments that lead into the
        // next section stay with it.
        qsizetype at = qsizetype(s->lines.size());
        while (at > 0 && !s->lines[at - 1].entry)
            --at;
        const bool appended = at == qsizetype(s->lines.size());
        s->lines.insert(s->lines.begin() + at, parseBodyLine(raw));
        // A key added at the end of its section moves no line: only it joins the index, so that
        // a section of thousands of keys filled one by one does not index them all again each time.
        if (appended)
            addFirst(s->keys, s->lines[at].key, at);
        else
            s->reindex();
    }
    saveUnlessHeld();
}

void IniDocument::eraseSection(const QString& section)
{
    std::lock_guard lock(mutex_);
    prepareWrite();
    // Every section of that name goes, so the name is gone afterwards even from a file that
    // repeats it.
    const auto before = sections_.size();
    std::erase_if(sections_, [&](const IniSection& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
    if (sections_.size() == before)
        return;
    reindexSections();
    saveUnlessHeld();
}

void IniDocument::deleteKey(const QString& section, const QString& key)
{
    std::lock_guard lock(mutex_);
    prepareWrite();
    IniSection* s = findSection(section);
    if (!s)
        return;
    // Every line of that key goes, so that a duplicate does not come to light in its place.
    const auto before = s->lines.size();
    std::erase_if(s->lines,
                  [&](const IniLine& line) { return line.entry && line.key.compare(key, Qt::CaseInsensitive) == 0; });
    if (s->lines.size() == before)
        return;
    s->reindex();
    saveUnlessHeld();
}

IniFile::IniFile(const QString& path) : fileName_(path), document_(IniDocument::open(path)) {}

IniFile::~IniFile() = default;

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return document_->value(section, key).value_or(def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const auto value = document_->value(section, key);
    return value ? parseProfileInteger(*value, def) : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    document_->write(section, key, value);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    document_->write(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    document_->write(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::readSections() const
{
    return document_->sectionNames();
}

QStringList IniFile::readSection(const QString& section) const
{
    return document_->keyNames(section, false);
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    return document_->keyNames(section, true);
}

bool IniFile::sectionExists(const QString& section) const
{
    // As the system's INI objects decide it: a section exists when it has a key.
    return document_->sectionHasKeys(section);
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return document_->value(section, key).has_value();
}

void IniFile::eraseSection(const QString& section)
{
    document_->eraseSection(section);
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    document_->deleteKey(section, key);
}

IniWriteHold::IniWriteHold(const IniFile& file) : document_(IniDocument::open(file.fileName()))
{
    document_->hold();
}

IniWriteHold::~IniWriteHold()
{
    if (!document_)
        return;
    try {
        document_->release();
    } catch (const PlatformError&) {
    }
}

void IniWriteHold::release()
{
    const std::shared_ptr<IniDocument> document = std::move(document_);
    if (document)
        document->release();
}

int parseProfileInteger(const QString& text, int def)
{
    // The whole (trimmed) text must be the number: "12abc" is not an integer and gives def, as
    // the system's INI objects read integers (they convert the string strictly rather than
    // taking its leading digits), with "$" and "0x" alike as hexadecimal prefixes.
    return parseInt(trimBlanks(text).toString()).value_or(def);
}

qsizetype openIniDocumentCount()
{
    DocumentRegistry& registry = documentRegistry();
    std::lock_guard lock(registry.mutex);
    qsizetype count = 0;
    for (const auto& document : std::as_const(registry.documents)) {
        if (!document.expired())
            ++count;
    }
    return count;
}
