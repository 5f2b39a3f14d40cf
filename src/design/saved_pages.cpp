/*
 * Saves the data folder's pages and the files the design uses into a folder beside an interface
 * file, and brings them back when that file loads. DesignSaving copies everything into a sibling
 * ".new" folder and writes the pages.json list last. commit() then swaps that folder in for the
 * old one, and the destructor deletes the staging folder unless commit succeeded. savedBeside
 * reads the list back, and bringInSavedBeside uses it to replace the DATA pages and place the
 * files in the program folder, sending differing files there to the trash. Anything that cannot
 * travel is collected into a left-out list and reported once.
 */
#include "design/saved_pages.h"

#include "design/carried_files.h"
#include "design/design_files.h"
#include "design/kept_pages.h"
#include "forms/tform1.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/file_stamp.h"
#include "platform/core/held_folder.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/wait_beside.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

// The list of what was saved, beside it: a page name it covers without a file was no page of the
// design. The data folder holds only "*.txt" and "*.ini" pages, so no page is named like it or
// like the folder of the other files.
const QString kManifest = QStringLiteral("pages.json");
// The subfolder of the pages folder that holds the design's other files; it has the same text as
// the "files" key of the list, but the two serve different purposes.
const QString kFilesFolder = QStringLiteral("files");
const QString kNames = QStringLiteral("names");
const QString kFiles = QStringLiteral("files");

QString programFolder()
{
    return nativePath(Form1->Edit4->text());
}

QString pagesFolderName(const QString& interfaceFile)
{
    // completeBaseName drops only the last suffix: "show.v2.dat" gives "show.v2.pages", in the
    // same folder as the file.
    return QFileInfo(nativePath(interfaceFile)).completeBaseName() + QStringLiteral(".pages");
}

QString folderOfFile(const QString& interfaceFile)
{
    return QFileInfo(nativePath(interfaceFile)).absolutePath();
}

bool isPageName(const QString& name)
{
    // Case-insensitive, so "LINK.TXT" passes; any other name in the list is dropped when it is
    // read.
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

// Reads an open regular file of at most bound bytes; empty when it is larger or cannot be read.
QByteArray readOpenFile(int fd, qint64 bound)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size > bound)
        return {};
    // One byte more than the reported size is requested, so a file that grew after fstat is
    // caught: a 100-byte file that yields 101 bytes returns empty.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        // pread reads at offset have, so the descriptor's file position is neither used nor moved.
        const ssize_t n = ::pread(fd, bytes.data() + have, size_t(bytes.size() - have), have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        // End of file before the buffer is full: a file that shrank is kept at what was read.
        if (n == 0)
            break;
        have += n;
    }
    if (have > st.st_size)
        return {};
    bytes.truncate(have);
    return bytes;
}

void say(const QString& text, const QStringList& items)
{
    if (!items.isEmpty())
        services().showList(text, items);
}

}  // namespace

QString pagesFolderBeside(const QString& interfaceFile)
{
    return folderOfFile(interfaceFile) + QLatin1Char('/') + pagesFolderName(interfaceFile);
}

SavedBeside savedBeside(const QString& interfaceFile)
{
    // Starts with found false and empty lists, which is what every early return hands back.
    SavedBeside saved;
    const QString pages = pagesFolderName(interfaceFile);
    HeldFolder beside(folderOfFile(interfaceFile));
    FileHandle list;
    const HeldPlace place = beside.openFile({pages, kManifest}, list);
    // No folder, or one without a list: nothing was saved with the file.
    if (place.state == HeldPlace::Missing)
        return saved;
    // Any failing state other than Missing is named in leftOut with placeReason's text; found
    // stays false.
    if (!place.found()) {
        saved.leftOut.append(leftOutLine(pages, placeReason(place)));
        return saved;
    }
    // An unreadable list, or one over kSettingsFileBound, gives empty bytes, which parse to a
    // non-object, so found stays false.
    const QJsonDocument json = QJsonDocument::fromJson(readOpenFile(list.get(), kSettingsFileBound));
    if (!json.isObject() || !json.object().value(kNames).isArray())
        return saved;
    // found means the list parsed with a names array; commit() relies on it to treat an existing
    // folder as the program's own.
    saved.found = true;
    for (const QString& name : plainPageNames(json.object().value(kNames))) {
        if (isPageName(name))
            saved.pages.append(name);
    }
    // A missing or non-array "files" value gives an empty array; empty or non-string entries are
    // skipped.
    for (const QJsonValue& file : json.object().value(kFiles).toArray()) {
        if (!file.toString().isEmpty())
            saved.files.append(file.toString());
    }
    return saved;
}

DesignSaving::DesignSaving(const QString& target)
    : target_(target), folder_(pagesFolderBeside(target)), fresh_(folder_ + QStringLiteral(".new"))
{
    // Everything is staged in folder_ + ".new", so the folder saved before stays untouched until
    // commit().
    freshFolder(fresh_);
    try {
        QList<DesignFileCopy> carried;
        const QStringList pages = dataFolderPages();
        for (const QString& page : pages)
            carried.append({{QStringLiteral("DATA"), page}, {page}, page, boundOfDesignFile(page)});
        for (const QStringList& names : filesTheDesignUses(&leftOut_)) {
            const QString shown = names.join(u'/');
            carried.append({names, QStringList{kFilesFolder} + names, shown, boundOfDesignFile(shown)});
        }
        HeldFolder program(programFolder());
        HeldFolder into(fresh_);
        QList<bool> came;
        // came gets one flag per carried entry, in order; the staging folder itself joins the
        // batch so its new entries are flushed with the copies.
        const bool flushed = waitBeside([&] {
            FlushBatch batch;
            came = carryFiles(program, into, carried, batch, &leftOut_);
            batch.add(fresh_);
            return batch.flush();
        });
        if (!flushed)
            throw PlatformError(QStringLiteral("无法写入文件夹“%1”。").arg(fresh_));
        QStringList savedPages;
        QStringList savedFiles;
        for (qsizetype i = 0; i < carried.size(); ++i) {
            // value(i) gives false past the end of came, so an entry without a flag counts as not
            // carried. Example: pages [a.txt], files [pic/x.jpg], came [true, false] gives names
            // [a.txt] and files [].
            if (came.value(i))
                (i < pages.size() ? savedPages : savedFiles).append(carried.at(i).shown);
        }
        QJsonObject json;
        json.insert(kNames, QJsonArray::fromStringList(savedPages));
        json.insert(kFiles, QJsonArray::fromStringList(savedFiles));
        writeFileAtomic(fresh_ + QLatin1Char('/') + kManifest, QJsonDocument(json).toJson());
    } catch (const PlatformError& error) {
        // Any PlatformError, the flush failure above included, removes the staging folder and is
        // rethrown with a prefix saying the interface was not saved.
        removeFolderTree(fresh_);
        throw PlatformError(QStringLiteral("连接设置文件和文本页无法与介面一起保存，介面没有保存。\n")
                            + error.message());
    }
}

DesignSaving::~DesignSaving()
{
    // Runs without commit, or when commit threw before the rename.
    if (!committed_)
        removeFolderTree(fresh_);
}

void DesignSaving::commit()
{
    const QFileInfo before(folder_);
    // exists() is false for a link whose target is missing, so isSymLink() is checked too; a link
    // is never taken as ours and goes to the trash.
    if (before.exists() || before.isSymLink()) {
        // What this program saved before is replaced with the file; anything else of that name
        // is the user's and goes where it can be brought back.
        const bool ours = before.isDir() && !before.isSymLink() && savedBeside(target_).found;
        if (ours ? !QDir(folder_).removeRecursively() : !services().moveToTrash(folder_))
            throw PlatformError(QStringLiteral("无法替换文件夹“%1”，连接设置文件和文本页没有保存。").arg(folder_));
    }
    // committed_ is set only after a successful rename, so a failed rename still lets the
    // destructor remove the staging folder.
    if (!QDir().rename(fresh_, folder_))
        throw PlatformError(QStringLiteral("无法建立文件夹“%1”，连接设置文件和文本页没有保存。").arg(folder_));
    committed_ = true;
    FlushBatch batch;
    batch.add(folder_);
    batch.add(QFileInfo(folder_).absolutePath());
    // The flush result is not acted on: by now the folder is in place and committed_ is set.
    batch.flush();
}

void DesignSaving::sayLeftOut() const
{
    say(QStringLiteral("下列文件没有随介面保存："), leftOut_);
}

void bringInSavedBeside(const QString& interfaceFile, const SavedBeside& saved)
{
    // Starts from what savedBeside could not read, so those reasons appear in the same report.
    QStringList leftOut = saved.leftOut;
    QStringList trashed;
    if (saved.found) {
        const QString pages = pagesFolderName(interfaceFile);
        const QString program = programFolder();
        // Every current DATA page is removed first, so a page missing from the list is gone after
        // the load.
        for (const QString& page : dataFolderPages())
            removeFile(program + QStringLiteral("/DATA/") + page);
        QList<DesignFileCopy> carried;
        for (const QString& page : saved.pages)
            carried.append({{pages, page}, {QStringLiteral("DATA"), page}, page, boundOfDesignFile(page)});

        // The files come where the design names them, but never in place of a page or of the
        // program's own files, and never from outside the folder saved.
        QList<DesignFileCopy> files;
        for (const QString& file : saved.files) {
            const std::optional<QStringList> names = HeldFolder::namesOf(file);
            if (!names)
                leftOut.append(leftOutLine(file, QStringLiteral("它不在随介面保存的文件夹中")));
            else if (!travelsWithDesign(*names))
                leftOut.append(leftOutLine(file, QStringLiteral("它不能替换本软件自己的文件或连接设置文件")));
            else
                files.append({QStringList{pages, kFilesFolder} + *names, *names, file, boundOfDesignFile(file)});
        }

        HeldFolder beside(folderOfFile(interfaceFile));
        HeldFolder into(program);
        QList<CarriedTarget> targets;
        waitBeside([&] {
            // lookAtTargets returns one state per entry of files, in order; the loop below indexes
            // it by position.
            targets = lookAtTargets(beside, into, files, &leftOut);
            return true;
        });
        for (qsizetype i = 0; i < files.size(); ++i) {
            const DesignFileCopy& file = files.at(i);
            if (targets.at(i) == CarriedTarget::Differs) {
                const QString there = nativePath(program + u'/' + file.to.join(u'/'));
                // When the differing file cannot be trashed, the saved one is left out, so the
                // file in the program folder is not overwritten.
                if (!services().moveToTrash(there)) {
                    leftOut.append(leftOutLine(file.shown, QStringLiteral("程序目录中同名的文件无法移到回收站")));
                    continue;
                }
                trashed.append(file.shown);
            }
            // Only Absent and Differs entries are carried; any other state leaves that file out of
            // the copy.
            if (targets.at(i) == CarriedTarget::Absent || targets.at(i) == CarriedTarget::Differs)
                carried.append(file);
        }
        const bool flushed = waitBeside([&] {
            FlushBatch batch;
            carryFiles(beside, into, carried, batch, &leftOut);
            // DATA joins the batch so that its removed and new pages are flushed.
            batch.add(program + QStringLiteral("/DATA"));
            return batch.flush();
        });
        // A flush failure does not throw here; it becomes one more left-out line.
        if (!flushed)
            leftOut.append(QStringLiteral("“%1”无法写入磁盘。").arg(program));
    }
    // say skips an empty list, so a load with nothing trashed or left out shows nothing.
    say(QStringLiteral("程序目录中的下列文件被随介面保存的文件替换，原来的文件已移到回收站："), trashed);
    say(QStringLiteral("下列文件没有随介面载入："), leftOut);
}
