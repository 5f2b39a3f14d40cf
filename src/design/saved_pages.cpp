#include "design/saved_pages.h"

#include "design/kept_pages.h"
#include "forms/tform1.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The list of the pages saved, beside them: a name it covers without a file was no page of the
// design. The data folder holds only "*.txt" and "*.ini" pages, so no page is named like it.
const QString kManifest = QStringLiteral("pages.json");

QString dataFolder()
{
    return nativePath(Form1->Edit4->text() + QStringLiteral("\\DATA"));
}

QString inFolder(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

std::optional<QStringList> manifestNames(const QString& folder)
{
    QByteArray bytes;
    try {
        bytes = readFileBytes(inFolder(folder, kManifest), kSettingsFileBound);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    if (!json.isObject() || !json.object().value(QStringLiteral("names")).isArray())
        return std::nullopt;
    return plainPageNames(json.object().value(QStringLiteral("names")));
}

}  // namespace

QString pagesFolderBeside(const QString& interfaceFile)
{
    const QFileInfo file(nativePath(interfaceFile));
    return inFolder(file.absolutePath(), file.completeBaseName() + QStringLiteral(".pages"));
}

PagesSaving::PagesSaving(const QString& target)
    : folder_(pagesFolderBeside(target)), fresh_(folder_ + QStringLiteral(".new"))
{
    freshFolder(fresh_);
    try {
        const QStringList names = dataFolderPages();
        copyDataPagesInto(names, fresh_);
        QJsonObject json;
        json.insert(QStringLiteral("names"), QJsonArray::fromStringList(names));
        writeFileAtomic(inFolder(fresh_, kManifest), QJsonDocument(json).toJson());
    } catch (const PlatformError& error) {
        QDir(fresh_).removeRecursively();
        throw PlatformError(QStringLiteral("连接设置文件和文本页无法与介面一起保存，介面没有保存。\n")
                            + error.message());
    }
}

PagesSaving::~PagesSaving()
{
    if (!committed_)
        QDir(fresh_).removeRecursively();
}

void PagesSaving::commit()
{
    const QFileInfo before(folder_);
    if (before.exists() || before.isSymLink()) {
        // Pages this program saved before are replaced with the file; anything else of that
        // name is the user's and goes where it can be brought back.
        const bool ours = before.isDir() && !before.isSymLink() && manifestNames(folder_).has_value();
        if (ours ? !QDir(folder_).removeRecursively() : !services().moveToTrash(folder_))
            throw PlatformError(QStringLiteral("无法替换文件夹“%1”，连接设置文件和文本页没有保存。").arg(folder_));
    }
    if (!QDir().rename(fresh_, folder_))
        throw PlatformError(QStringLiteral("无法建立文件夹“%1”，连接设置文件和文本页没有保存。").arg(folder_));
    committed_ = true;
    FlushBatch batch;
    batch.add(folder_);
    batch.add(QFileInfo(folder_).absolutePath());
    batch.flush();
}

std::optional<QStringList> pagesSavedBeside(const QString& interfaceFile)
{
    const QString folder = pagesFolderBeside(interfaceFile);
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return manifestNames(folder);
}

void bringInPagesSavedBeside(const QString& interfaceFile, const QStringList& names)
{
    const QString folder = pagesFolderBeside(interfaceFile);
    const QString data = dataFolder();
    QDir().mkpath(data);
    for (const QString& page : dataFolderPages())
        removeFile(inFolder(data, page));
    FlushBatch batch;
    for (const QString& name : names) {
        const QString saved = inFolder(folder, name);
        if (!QFileInfo(saved).isFile())
            continue;
        const CopyOutcome outcome = copyFileAtomic(saved, inFolder(data, name), Durability::FlushLater);
        if (!outcome.ok())
            throw PlatformError(QStringLiteral("连接设置文件无法载入。\n") + outcome.error);
        batch.add(inFolder(data, name));
    }
    batch.add(data);
    batch.flush();
}
