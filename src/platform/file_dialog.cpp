#include "platform/file_dialog.h"

#include "platform/core/folder_files.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/dialog_parent.h"
#include "platform/file_filter.h"
#include "platform/picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace {

constexpr int previewSide = 180;

// Canonical paths, as the dialog's folder may be reached by another way than the path given.
QSet<QString>& hiddenPaths()
{
    static QSet<QString> paths;
    return paths;
}

QSet<QString>& hiddenNames()
{
    static QSet<QString> names;
    return names;
}

// The dialog's view of its folder without the hidden entries. Only an entry whose name is hidden
// somewhere is looked at further.
class HiddenEntriesFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QModelIndex entry = files->index(row, 0, parent);
        if (!hiddenNames().contains(files->fileName(entry)))
            return true;
        const QFileInfo info(files->filePath(entry));
        const QString folder = info.absoluteDir().canonicalPath();
        return folder.isEmpty() || !hiddenPaths().contains(folder + u'/' + info.fileName());
    }
};

void hideEntries(QFileDialog& dialog)
{
    if (!hiddenPaths().isEmpty())
        dialog.setProxyModel(new HiddenEntriesFilter(&dialog));
}

// The small picture pane of the picture dialogs: the current file, scaled down to fit.
void addPicturePreview(QFileDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(previewSide, previewSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);

    const auto show = [preview](const QString& path) {
        const int room = previewSide - 8;
        // The program's own readers: upright, a large JPEG decoded small, a hostile file refused.
        QImage image;
        try {
            image = loadPictureScaled(path, QSize(room, room));
        } catch (const PlatformError&) {
        }
        if (image.width() > room || image.height() > room)
            image = image.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (image.isNull())
            preview->clear();
        else
            preview->setPixmap(QPixmap::fromImage(image));
    };
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, show);
    // The file named in advance is selected without a change of the current file.
    QTimer::singleShot(0, preview, [&dialog, show] { show(dialog.selectedFiles().value(0)); });
}

// The extension of a filter's patterns when they are one plain "*.ext"; empty otherwise.
QString singleExtension(const QString& filter, int index)
{
    const QString patterns = filter.split(QLatin1Char('|')).value(2 * index + 1).trimmed();
    if (!patterns.startsWith(QLatin1String("*.")) || patterns.contains(QLatin1Char(';')))
        return QString();
    const QString extension = patterns.mid(2);
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

}  // namespace

std::optional<QStringList> runFileDialog(const FileDialogRequest& request, FileDialogMode mode)
{
    const bool save = mode == FileDialogMode::Save;
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The system's save dialogs did not ask before replacing a file; its callers decide.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save                               ? QFileDialog::AnyFile
                       : mode == FileDialogMode::OpenMany ? QFileDialog::ExistingFiles
                                                          : QFileDialog::ExistingFile);
    dialog.setWindowTitle(!request.title.isEmpty() ? request.title
                          : save                   ? QStringLiteral("另存为")
                                                   : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::LookIn, save ? QStringLiteral("保存在(I):") : QStringLiteral("查找范围(I):"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名(&N):"));
    dialog.setLabelText(QFileDialog::FileType,
                        save ? QStringLiteral("保存类型(&T):") : QStringLiteral("文件类型(&T):"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));

    // Names are matched without regard to letter case: a camera's ".JPG" is a picture too.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(nativePath(request.initialDir));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.defaultExt.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultExt);
        // A name typed without an extension gets the extension of the type chosen, as the
        // system's save dialog gives it, rather than one that names another kind of file.
        if (save) {
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request, filters](const QString& chosen) {
                    const QString extension = singleExtension(request.filter, int(filters.indexOf(chosen)));
                    if (!extension.isEmpty())
                        dialog.setDefaultSuffix(extension);
                });
        }
    }
    if (request.picturePreview)
        addPicturePreview(dialog);
    hideEntries(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (request.chosenFilterIndex)
        *request.chosenFilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    // The dialog reads a name that is not UTF-8 lossily: a picked file is taken by its own name.
    QStringList files = dialog.selectedFiles();
    for (QString& file : files)
        file = pathOnDisk(file);
    return files;
}

std::optional<QString> runFolderDialog(const QString& title, const QString& initialDir)
{
    QFileDialog dialog(dialogParent(), title, initialDir.isEmpty() ? QString() : nativePath(initialDir));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    hideEntries(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void hideFromFileDialogs(const QStringList& paths)
{
    hiddenPaths().clear();
    hiddenNames().clear();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString folder = info.absoluteDir().canonicalPath();
        if (folder.isEmpty())
            continue;
        hiddenPaths().insert(folder + u'/' + info.fileName());
        hiddenNames().insert(info.fileName());
    }
}
