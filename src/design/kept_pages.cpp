#include "design/kept_pages.h"

#include "design/file_copy.h"
#include "forms/tform1.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// The keep holds the kept files under their own names and, beside them, the manifest: which
// names it covers (a covered name without a file was missing), which side they go with and, for
// undo, a fingerprint of the undo copy they were kept with. The data folder holds only "*.txt"
// and "*.ini" pages, so no page is ever named like the manifest.
const QString kManifest = QStringLiteral("pages.json");

struct Manifest {
    KeptPagesSide side = KeptPagesSide::Undo;
    QByteArray design;
    bool whole = false;
    bool restart = false;
    QStringList names;
};

QString programFolder()
{
    return Form1->Edit4->text();
}

QString keepFolder()
{
    return nativePath(programFolder() + QStringLiteral("\\bak.pages"));
}

// Where a new keep is made before it takes the place of the one before.
QString newKeepFolder()
{
    return nativePath(programFolder() + QStringLiteral("\\bak.pages.new"));
}

QString inDataFolder(const QString& name)
{
    return nativePath(programFolder() + QStringLiteral("\\DATA\\") + name);
}

QString inFolder(const QString& folder, const QString& name)
{
    return nativePath(folder + QLatin1Char('/') + name);
}

bool isFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() || info.isSymLink();
}

std::optional<Manifest> readManifest()
{
    QByteArray bytes;
    try {
        bytes = readFileBytes(inFolder(keepFolder(), kManifest), kSettingsFileBound);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    if (json.isEmpty())
        return std::nullopt;
    Manifest m;
    m.side = json.value(QStringLiteral("side")).toString() == QLatin1String("redo") ? KeptPagesSide::Redo
                                                                                    : KeptPagesSide::Undo;
    m.design = json.value(QStringLiteral("design")).toString().toLatin1();
    m.whole = json.value(QStringLiteral("whole")).toBool();
    m.restart = json.value(QStringLiteral("restart")).toBool();
    m.names = plainPageNames(json.value(QStringLiteral("names")));
    return m;
}

void writeManifest(const QString& folder, const Manifest& m)
{
    QJsonObject json;
    json.insert(QStringLiteral("side"),
                m.side == KeptPagesSide::Redo ? QStringLiteral("redo") : QStringLiteral("undo"));
    json.insert(QStringLiteral("design"), QString::fromLatin1(m.design));
    json.insert(QStringLiteral("whole"), m.whole);
    json.insert(QStringLiteral("restart"), m.restart);
    json.insert(QStringLiteral("names"), QJsonArray::fromStringList(m.names));
    writeFileAtomic(inFolder(folder, kManifest), QJsonDocument(json).toJson());
}

// The keep in place goes: pages in it that no undo can bring back any more go to the desktop's
// trash, from where the user can still bring them back; a keep without a page is removed. A keep
// the trash cannot take stays in the program folder under a name of its own, where no later keep
// replaces it, and that is said once.
void letKeepGo()
{
    const QString keep = keepFolder();
    QDir folder(keep);
    if (!folder.exists())
        return;
    QStringList entries = folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(kManifest);
    if (entries.isEmpty()) {
        folder.removeRecursively();
        return;
    }
    if (services().moveToTrash(keep))
        return;
    const QString aside = keep + QDateTime::currentDateTime().toString(QStringLiteral(".yyyyMMdd-hhmmss-zzz"));
    QDir().rename(keep, aside);
    services().showMessage(
        QStringLiteral("无法把撤消备份中的连接设置文件和文本页移到回收站，它们留在“%1”。").arg(aside));
}

// The new keep takes the place of the one before, and stays there after a power cut.
void putKeepInPlace(const QString& newKeep)
{
    const QString keep = keepFolder();
    letKeepGo();
    if (QFileInfo::exists(keep))
        throw PlatformError(QStringLiteral("无法替换文件夹“%1”。").arg(keep));
    if (!QDir().rename(newKeep, keep))
        throw PlatformError(QStringLiteral("无法建立文件夹“%1”。").arg(keep));
    FlushBatch batch;
    batch.add(keep);
    batch.add(programFolder());
    batch.flush();
}

void addName(QStringList& names, const QString& name)
{
    if (!names.contains(name, Qt::CaseInsensitive))
        names.append(name);
}

// Moves files, and puts every one back when a move fails.
class FileMoves {
public:
    void move(const QString& from, const QString& to)
    {
        if (!QFile::rename(from, to))
            throw PlatformError(QStringLiteral("无法移动文件“%1”。").arg(from));
        done_.append({from, to});
    }

    void putBack()
    {
        for (auto it = done_.crbegin(); it != done_.crend(); ++it)
            QFile::rename(it->second, it->first);
        done_.clear();
    }

private:
    QList<std::pair<QString, QString>> done_;
};

}  // namespace

QStringList plainPageNames(const QJsonValue& names)
{
    QStringList plain;
    for (const QJsonValue& value : names.toArray()) {
        if (isPlainPageName(value.toString()))
            plain.append(value.toString());
    }
    return plain;
}

void removeFolderTree(const QString& folder)
{
    // A link in the folder's place goes itself: what it points to is no part of it.
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    else
        QDir(folder).removeRecursively();
}

QString freshFolder(const QString& folder)
{
    removeFolderTree(folder);
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("无法建立文件夹“%1”。").arg(folder));
    return folder;
}

void copyDataPagesInto(const QStringList& names, const QString& folder)
{
    FlushBatch batch;
    for (const QString& name : names) {
        const QString page = inDataFolder(name);
        if (!isFile(page))
            continue;
        const QString copy = inFolder(folder, QFileInfo(page).fileName());
        const CopyOutcome outcome = copyFileAtomic(page, copy, Durability::FlushLater);
        if (!outcome.ok())
            throw PlatformError(outcome.error);
        batch.add(copy);
    }
    if (!batch.flush())
        throw PlatformError(QStringLiteral("无法写入文件夹“%1”。").arg(folder));
}

QStringList dataFolderPages()
{
    const QDir data(nativePath(programFolder() + QStringLiteral("\\DATA")));
    return data.entryList({QStringLiteral("*.txt"), QStringLiteral("*.ini")}, QDir::Files,
                          QDir::Name | QDir::IgnoreCase);
}

void copyUndoCopyKeepingPages(const PagesToKeep& pages)
{
    const QString newKeep = freshFolder(newKeepFolder());
    try {
        copyDataPagesInto(pages.names, newKeep);
        CopyFileChecked(workingInterfacePath(), undoCopyPath());
        Manifest m;
        m.design = undoCopyFingerprint();
        m.whole = pages.wholeDataFolder;
        m.restart = pages.undoAfterRestart;
        m.names = pages.names;
        writeManifest(newKeep, m);
        putKeepInPlace(newKeep);
    } catch (const PlatformError& error) {
        QDir(newKeep).removeRecursively();
        throw PlatformError(QStringLiteral("连接设置文件无法与撤消备份一起保存，没有做任何改动。\n") + error.message());
    }
}

QByteArray undoCopyFingerprint()
{
    try {
        return QCryptographicHash::hash(readFileBytes(undoCopyPath(), kSettingsFileBound), QCryptographicHash::Sha1)
            .toHex();
    } catch (const PlatformError&) {
        return {};
    }
}

bool isPlainPageName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void discardKeptPages()
{
    QDir(newKeepFolder()).removeRecursively();
    letKeepGo();
}

QStringList undoStateFiles(const QString& programFolder)
{
    QStringList files;
    for (const char* name : {"\\bak.pages", "\\bak.pages.new", "\\bak.run"})
        files.append(nativePath(programFolder + QLatin1String(name)));
    return files;
}

bool keptPagesGoWith(KeptPagesSide side)
{
    const std::optional<Manifest> kept = readManifest();
    if (!kept || kept->side != side)
        return false;
    return side == KeptPagesSide::Redo || kept->design == undoCopyFingerprint();
}

void exchangeKeptPages(KeptPagesSide side)
{
    const std::optional<Manifest> kept = readManifest();
    if (!kept)
        return;
    const QString keep = keepFolder();
    Manifest next = *kept;
    for (const QString& name : kept->names)
        addName(next.names, name);
    if (kept->whole) {
        for (const QString& name : dataFolderPages())
            addName(next.names, name);
    }

    FileMoves moves;
    QString newKeep;
    try {
        newKeep = freshFolder(newKeepFolder());
        QDir().mkpath(nativePath(programFolder() + QStringLiteral("\\DATA")));
        for (const QString& name : next.names) {
            const QString page = inDataFolder(name);
            if (isFile(page))
                moves.move(page, inFolder(newKeep, QFileInfo(page).fileName()));
        }
        for (const QString& name : next.names) {
            const QString keptPage = inFolder(keep, name);
            if (isFile(keptPage))
                moves.move(keptPage, inDataFolder(QFileInfo(keptPage).fileName()));
        }
        next.side = side;
        next.restart = false;
        next.design = side == KeptPagesSide::Undo ? undoCopyFingerprint() : QByteArray();
        writeManifest(newKeep, next);
        putKeepInPlace(newKeep);
    } catch (const PlatformError& error) {
        QDir().mkpath(keep);
        moves.putBack();
        try {
            writeManifest(keep, *kept);
        } catch (const PlatformError&) {
        }
        if (!newKeep.isEmpty())
            QDir(newKeep).removeRecursively();
        throw PlatformError(QStringLiteral("连接设置文件无法恢复，没有做任何改动。\n") + error.message());
    }
    FlushBatch batch;
    batch.add(nativePath(programFolder() + QStringLiteral("\\DATA")));
    batch.flush();
}

bool takeUndoLeftForRestart()
{
    std::optional<Manifest> kept = readManifest();
    if (!kept || !kept->restart || !keptPagesGoWith(KeptPagesSide::Undo))
        return false;
    kept->restart = false;
    try {
        writeManifest(keepFolder(), *kept);
    } catch (const PlatformError&) {
    }
    return true;
}
