#include "platform/file_association.h"

#include "platform/core/bounded_read.h"
#include "platform/core/desktop_entry.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamWriter>

#include <optional>

namespace {

const QString kEntry = QString::fromLatin1(kOpenerDesktopEntry);
const QString kPackageEntry = QString::fromLatin1(kPackageViewerDesktopEntry);
const QLatin1String kOwnTypePrefix("image/x-");
const QString kEntryGroup = QStringLiteral("Desktop Entry");

QString entryPath(const XdgFolders& folders)
{
    return folders.dataHome + QLatin1String("/applications/") + kEntry;
}

// The text of a file, empty when there is none. Nothing when a file is there that cannot be read
// (a pipe, a device, one past the bound of a settings file): it is then left as it is, never
// replaced by a text that lacks what it holds.
std::optional<QString> existingText(const QString& path)
{
    QByteArray bytes;
    QString error;
    const FileStamp stamp = readStamped(path, &bytes, &error, kSettingsFileBound);
    if (stamp.state == FileStamp::Missing)
        return QString();
    if (stamp.state != FileStamp::Present)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

bool writeText(const QString& path, const QString& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    try {
        writeFileAtomic(path, text.toUtf8());
    } catch (const PlatformError&) {
        return false;
    }
    return true;
}

// The lines of an INI-style text such as "mimeapps.list", edited one value at a time; every
// line not changed stays as it was.
class IniLines {
public:
    explicit IniLines(const QString& text) : lines_(text.split(u'\n'))
    {
        if (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
    }

    QString text() const { return lines_.join(u'\n') + u'\n'; }

    QString value(const QString& group, const QString& key) const
    {
        const qsizetype at = find(group, key);
        return at < 0 ? QString() : lines_[at].section(u'=', 1, -1).trimmed();
    }

    // Sets the value, adding the group or the key when missing.
    void setValue(const QString& group, const QString& key, const QString& value)
    {
        const QString entry = key + u'=' + value;
        if (const qsizetype at = find(group, key); at >= 0) {
            lines_[at] = entry;
            return;
        }
        qsizetype start = lines_.indexOf(u'[' + group + u']');
        if (start < 0) {
            if (!lines_.isEmpty())
                lines_.append(QString());
            lines_.append(u'[' + group + u']');
            start = lines_.size() - 1;
        }
        // After the group's last value, before the blank lines that part it from the next group.
        qsizetype at = groupEnd(start);
        while (at > start + 1 && lines_[at - 1].trimmed().isEmpty())
            --at;
        lines_.insert(at, entry);
    }

    // Removes the key, and its group when nothing is left in it.
    void removeValue(const QString& group, const QString& key)
    {
        const qsizetype at = find(group, key);
        if (at < 0)
            return;
        lines_.removeAt(at);
        qsizetype start = lines_.indexOf(u'[' + group + u']');
        for (qsizetype i = start + 1; i < groupEnd(start); ++i) {
            if (!lines_[i].trimmed().isEmpty())
                return;
        }
        lines_.remove(start, groupEnd(start) - start);
        // The last group leaves no blank lines behind it.
        while (start == lines_.size() && start > 0 && lines_[start - 1].trimmed().isEmpty())
            lines_.removeAt(--start);
    }

    QStringList keys(const QString& group) const
    {
        QStringList found;
        const qsizetype start = lines_.indexOf(u'[' + group + u']');
        if (start < 0)
            return found;
        for (qsizetype i = start + 1; i < groupEnd(start); ++i) {
            if (lines_[i].contains(u'='))
                found << lines_[i].section(u'=', 0, 0).trimmed();
        }
        return found;
    }

private:
    qsizetype groupEnd(qsizetype start) const
    {
        qsizetype end = start + 1;
        while (end < lines_.size() && !lines_[end].startsWith(u'['))
            ++end;
        return end;
    }

    qsizetype find(const QString& group, const QString& key) const
    {
        const qsizetype start = lines_.indexOf(u'[' + group + u']');
        if (start < 0)
            return -1;
        for (qsizetype i = start + 1; i < groupEnd(start); ++i) {
            if (lines_[i].section(u'=', 0, 0).trimmed() == key)
                return i;
        }
        return -1;
    }

    QStringList lines_;
};

// The package's own viewer entry, as the program carries it.
QString packageEntryText()
{
    QFile file(QStringLiteral(":/desktop/") + kPackageEntry);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's own icon, beside the pictures of the rows' icons in its folder; the package's
// icon name where the folder has none.
QString programIcon(const FileAssociation& row, const IniLines& packageEntry)
{
    const QString icon = QFileInfo(row.iconFile).absolutePath() + QLatin1String("/mainicon.png");
    return QFileInfo(icon).isFile() ? desktopEntryValue(icon) : packageEntry.value(kEntryGroup, QStringLiteral("Icon"));
}

// The user's entry is the package's viewer entry with this program and its icon: it opens every
// kind the package's entry opens, and the types it was given before.
bool writeDesktopEntry(const FileAssociation& row, const QString& mimeType, const XdgFolders& folders)
{
    const QString path = entryPath(folders);
    const std::optional<QString> entry = existingText(path);
    if (!entry)
        return false;
    IniLines text(packageEntryText());
    QStringList types = text.value(kEntryGroup, QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    const QStringList given =
        IniLines(*entry).value(kEntryGroup, QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    for (const QString& type : given + QStringList{mimeType}) {
        if (!types.contains(type))
            types.append(type);
    }
    text.setValue(kEntryGroup, QStringLiteral("Exec"), desktopExecValue({row.programPath}, QStringLiteral("%f")));
    text.setValue(kEntryGroup, QStringLiteral("Icon"), programIcon(row, text));
    text.setValue(kEntryGroup, QStringLiteral("MimeType"), types.join(u';') + u';');
    return writeText(path, text.text());
}

// Earlier the association's entry had the package entry's own name, and so hid the package's
// entry from the desktop; such an entry, recognised by the lines it began with, goes.
void retireFormerEntry(const XdgFolders& folders)
{
    const QString former = folders.dataHome + QLatin1String("/applications/") + kPackageEntry;
    const std::optional<QString> text = existingText(former);
    if (text
        && text->startsWith(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Morphalux\nName[zh_CN]=图像浏览器\nExec=")))
        QFile::remove(former);
}

QString iconName(const QString& mimeType)
{
    return QString(mimeType).replace(u'/', u'-');
}

// The row's icon as a theme icon of the type's name; false when the icon file cannot be read.
bool writeTypeIcon(const FileAssociation& row, const QString& mimeType, const XdgFolders& folders)
{
    const QImage icon(row.iconFile);
    if (icon.isNull())
        return false;
    const QString folder = folders.dataHome + QLatin1String("/icons/hicolor/48x48/mimetypes");
    if (!QDir().mkpath(folder))
        return false;
    return icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(folder + u'/' + iconName(mimeType) + QLatin1String(".png"), "PNG");
}

bool writeMimePackage(const FileAssociation& row, const QString& mimeType, bool withIcon, const XdgFolders& folders)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), mimeType);
    writer.writeTextElement(QStringLiteral("comment"), row.description);
    if (withIcon) {
        writer.writeEmptyElement(QStringLiteral("icon"));
        writer.writeAttribute(QStringLiteral("name"), iconName(mimeType));
    }
    writer.writeEmptyElement(QStringLiteral("glob"));
    writer.writeAttribute(QStringLiteral("pattern"), u'*' + row.extension.toLower());
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    const QString path = folders.dataHome + QLatin1String("/mime/packages/morphalux-") + iconName(mimeType)
                         + QLatin1String(".xml");
    return writeText(path, xml);
}

const QString kDefaults = QStringLiteral("Default Applications");
const QString kAdded = QStringLiteral("Added Associations");
const QString kBefore = QStringLiteral("Openers Before");

QString mimeAppsPath(const XdgFolders& folders)
{
    return folders.configHome + QLatin1String("/mimeapps.list");
}

// The user's default openers from before the association, kept to give back: one key per type,
// an empty value for a type that had none of the user's own.
QString openersBeforePath(const XdgFolders& folders)
{
    return folders.configHome + QLatin1String("/morphalux/openers-before-association");
}

// The program's entries: the association's and the package's viewer entry.
bool isOwnOpener(const QString& opener)
{
    return opener == kEntry || opener == kPackageEntry;
}

// Keeps the type's opener before the program takes its place: the user's opener whenever it is
// not the program, so that an opener the user chose since the last association is the one given
// back, not the one from before it.
bool keepOpenerBefore(const QString& mimeType, const IniLines& list, const XdgFolders& folders)
{
    const QString current = list.value(kDefaults, mimeType);
    if (isOwnOpener(current))
        return true;
    const std::optional<QString> kept = existingText(openersBeforePath(folders));
    if (!kept)
        return false;
    IniLines before(*kept);
    if (before.keys(kBefore).contains(mimeType) && before.value(kBefore, mimeType) == current)
        return true;
    before.setValue(kBefore, mimeType, current);
    return writeText(openersBeforePath(folders), before.text());
}

bool writeDefaultOpener(const QString& mimeType, const XdgFolders& folders)
{
    const QString path = mimeAppsPath(folders);
    const std::optional<QString> defaults = existingText(path);
    if (!defaults)
        return false;
    IniLines list(*defaults);
    if (!keepOpenerBefore(mimeType, list, folders))
        return false;
    list.setValue(kDefaults, mimeType, kEntry);
    QStringList openers = list.value(kAdded, mimeType).split(u';', Qt::SkipEmptyParts);
    openers.removeAll(kEntry);
    openers.prepend(kEntry);
    list.setValue(kAdded, mimeType, openers.join(u';') + u';');
    return writeText(path, list.text());
}

// Runs a desktop tool to its end; false when it is missing, cannot run or reports a failure.
bool runTool(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted(5000))
        return false;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

XdgFolders XdgFolders::current()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

bool isOwnMimeType(const QString& mimeType)
{
    return mimeType.startsWith(kOwnTypePrefix + QLatin1String("varifex-"));
}

QString associationMimeType(const FileAssociation& row)
{
    const QMimeType known = QMimeDatabase().mimeTypeForFile(QLatin1String("x") + row.extension.toLower(),
                                                            QMimeDatabase::MatchExtension);
    if (known.isValid() && !known.isDefault())
        return known.name();
    QString own = row.typeName.toLower();
    own.replace(u'.', u'-');
    own.remove(QRegularExpression(QStringLiteral("[^a-z0-9+-]")));
    return kOwnTypePrefix + own;
}

bool writeFileAssociation(const FileAssociation& row, const XdgFolders& folders)
{
    const QString mimeType = associationMimeType(row);
    if (!writeDesktopEntry(row, mimeType, folders))
        return false;
    retireFormerEntry(folders);
    if (isOwnMimeType(mimeType)) {
        const bool withIcon = writeTypeIcon(row, mimeType, folders);
        if (!writeMimePackage(row, mimeType, withIcon, folders))
            return false;
    }
    return writeDefaultOpener(mimeType, folders);
}

bool holdsFileAssociations(const QList<FileAssociation>& rows, const XdgFolders& folders)
{
    const IniLines list(existingText(mimeAppsPath(folders)).value_or(QString()));
    const QStringList kept = IniLines(existingText(openersBeforePath(folders)).value_or(QString())).keys(kBefore);
    for (const FileAssociation& row : rows) {
        const QString mimeType = associationMimeType(row);
        if (list.value(kDefaults, mimeType) != kEntry || !kept.contains(mimeType))
            return false;
    }
    return !rows.isEmpty();
}

bool restoreFileAssociations(const XdgFolders& folders)
{
    const IniLines before(existingText(openersBeforePath(folders)).value_or(QString()));
    const QStringList types = before.keys(kBefore);
    const std::optional<QString> defaults = existingText(mimeAppsPath(folders));
    if (types.isEmpty() || !defaults)
        return false;
    IniLines list(*defaults);
    for (const QString& mimeType : types) {
        // A default the user chose since is theirs and stays.
        if (isOwnOpener(list.value(kDefaults, mimeType))) {
            const QString opener = before.value(kBefore, mimeType);
            if (opener.isEmpty())
                list.removeValue(kDefaults, mimeType);
            else
                list.setValue(kDefaults, mimeType, opener);
        }
        QStringList openers = list.value(kAdded, mimeType).split(u';', Qt::SkipEmptyParts);
        openers.removeIf(isOwnOpener);
        if (openers.isEmpty())
            list.removeValue(kAdded, mimeType);
        else
            list.setValue(kAdded, mimeType, openers.join(u';') + u';');
    }
    if (!writeText(mimeAppsPath(folders), list.text()))
        return false;
    QFile::remove(entryPath(folders));
    retireFormerEntry(folders);
    return QFile::remove(openersBeforePath(folders));
}

bool registerFileAssociation(const FileAssociation& row)
{
    const XdgFolders folders = XdgFolders::current();
    if (folders.dataHome.isEmpty() || folders.configHome.isEmpty())
        return false;
    const QString mimeType = associationMimeType(row);
    if (!writeFileAssociation(row, folders))
        return false;
    if (isOwnMimeType(mimeType)
        && !runTool(QStringLiteral("update-mime-database"), {folders.dataHome + QLatin1String("/mime")}))
        return false;
    // The desktop-entry cache is an aid only; desktops read the entries themselves too.
    runTool(QStringLiteral("update-desktop-database"), {folders.dataHome + QLatin1String("/applications")});
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        return runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), kEntry, mimeType});
    return true;
}

bool restoreFileAssociations()
{
    const XdgFolders folders = XdgFolders::current();
    if (folders.dataHome.isEmpty() || folders.configHome.isEmpty() || !restoreFileAssociations(folders))
        return false;
    runTool(QStringLiteral("update-desktop-database"), {folders.dataHome + QLatin1String("/applications")});
    return true;
}
