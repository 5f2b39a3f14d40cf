// Files the user picked outside the program folder come into it together: one question, one
// folder of the album for their kind, their own names, one report of what could not come.
#include "design/save_file_helper.h"

#include "forms/tform1.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace {

// The folder of the program folder that takes a file: pictures go to "\pic" whichever picker
// chose them, so that a photo picked for a row's picture and its link comes in once; sounds to
// "\sound", anything else to "\files".
QString folderFor(const QString& file, PickedFileKind kind)
{
    QString folder = QStringLiteral("\\files");
    if (kind == PickedFileKind::Picture || Picture::kindOfFile(file) != Picture::None
        || pictureFormatOfName(file).isPicture())
        folder = QStringLiteral("\\pic");
    else if (kind == PickedFileKind::Sound)
        folder = QStringLiteral("\\sound");
    return nativePath(Form1->Edit1->text() + folder);
}

bool sameBytes(const QString& a, const QString& b)
{
    if (fileSize(a) != fileSize(b))
        return false;
    try {
        return readFileBytes(a) == readFileBytes(b);
    } catch (const PlatformError&) {
        return false;
    }
}

// The place in folder for a copy of picked: its own name, or, where a file of that name in any
// letter case holds something else, the name numbered "name(2).ext", "name(3).ext" ... A file
// there with the same bytes is the place itself: nothing needs copying. Names are told apart
// without regard to case, as the design's stored paths find their files.
QString placeFor(const QString& folder, const QString& picked, QStringList& taken)
{
    const QFileInfo file(picked);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? file.fileName()
                                    : QStringLiteral("%1(%2)%3").arg(file.completeBaseName()).arg(n).arg(suffix);
        const auto there = std::find_if(taken.cbegin(), taken.cend(), [&name](const QString& t) {
            return t.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (there == taken.cend()) {
            taken.append(name);
            return folder + QLatin1Char('/') + name;
        }
        if (sameBytes(folder + QLatin1Char('/') + *there, picked))
            return folder + QLatin1Char('/') + *there;
    }
}

}  // namespace

QStringList bringIntoProgramFolder(const QStringList& picked, PickedFileKind kind)
{
    QStringList result;
    QList<int> outside;
    for (const QString& file : picked) {
        const bool in = insideProgramFolder(file);
        if (!in && fileExists(file))
            outside.append(int(result.size()));
        result.append(in ? file : QString());
    }
    if (outside.isEmpty())
        return result;

    // Where each comes: a file whose same bytes are there already needs no copy.
    QMap<QString, QStringList> taken;
    QList<std::pair<int, QString>> copies;
    QStringList folders;
    for (int index : outside) {
        const QString from = nativePath(picked.at(index));
        const QString folder = folderFor(from, kind);
        if (!taken.contains(folder))
            taken.insert(folder,
                         QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
        const QString place = placeFor(folder, from, taken[folder]);
        if (fileExists(place)) {
            result[index] = place;
        } else {
            copies.append({index, place});
            if (!folders.contains(folder))
                folders.append(folder);
        }
    }
    if (copies.isEmpty())
        return result;
    QStringList named;
    for (const QString& folder : folders)
        named << QStringLiteral("“%1”").arg(folder);
    if (services().messageBox(QStringLiteral("复制 %1 个文件到相册文件夹？\n它们将复制到%2，保留原来的文件名。")
                                  .arg(copies.size())
                                  .arg(named.join(QStringLiteral("、"))),
                              QStringLiteral("提示"), mb::YesNo | mb::IconQuestion)
        != mb::IdYes)
        return result;
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder)) {
            services().showMessage(QStringLiteral("无法建立文件夹“%1”，文件没有复制。").arg(folder));
            return result;
        }
    }

    QStringList failed;
    FlushBatch batch;
    for (const auto& [index, place] : copies) {
        const QString from = nativePath(picked.at(index));
        const CopyOutcome outcome = copyFileAtomic(from, place, Durability::FlushLater);
        if (outcome.ok()) {
            batch.add(place);
            result[index] = place;
        } else {
            failed.append(outcome.error.isEmpty() ? from : outcome.error);
        }
    }
    for (const QString& folder : folders)
        batch.add(folder);
    if (!batch.flush())
        failed.append(QStringLiteral("“%1”无法写入磁盘。").arg(folders.join(QStringLiteral("”、“"))));
    if (!failed.isEmpty())
        services().showMessage(QStringLiteral("下列文件没有复制到相册文件夹：\n") + failed.join(QLatin1Char('\n')));
    return result;
}
