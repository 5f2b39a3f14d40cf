/*
 * Lists the regular files of one folder that match a mask. For each name from regularFileNamesIn,
 * shownPath gives the readable form, which is both matched against the mask and displayed, while
 * the name as the disk holds it goes into kNameRole. Readers prefer the stored name and fall back
 * to the item text. The mask text goes to FileMask, which does the matching.
 */
#include "platform/controls/file_list_box.h"

#include "platform/core/file_mask.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/folder_files.h"

#include <algorithm>

namespace {

constexpr int kNameRole = Qt::UserRole;

}  // namespace

FileListBox::FileListBox(QWidget* parent) : VclControl<QListWidget>(parent)
{
    resize(145, 97);
}

void FileListBox::setDirectory(const QString& folder)
{
    directory_ = folder;
    readFolder();
}

void FileListBox::setMask(const QString& mask)
{
    mask_ = mask;
    readFolder();
}

void FileListBox::readFolder()
{
    clear();
    // No folder gives an empty list.
    if (directory_.isEmpty())
        return;
    const FileMask mask(mask_);
    struct Entry {
        QString name;
        QString shown;
    };
    QList<Entry> entries;
    for (const QString& name : regularFileNamesIn(directory_)) {
        const QString shown = shownPath(name);
        // The mask is tested against the readable form, not the disk name.
        if (mask.matches(shown))
            entries.append({name, shown});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
        // Ties are broken by disk name, so the order stays fixed: "A.TXT" and "a.txt" compare
        // equal without case, and "A.TXT" sorts first.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    for (const Entry& entry : std::as_const(entries)) {
        auto* item = new QListWidgetItem(entry.shown, this);
        item->setData(kNameRole, entry.name);
    }
}

QStringList FileListBox::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(fileNameAt(i));
    return names;
}

QString FileListBox::fileNameAt(int row) const
{
    const QListWidgetItem* entry = item(row);
    if (!entry)
        return QString();
    const QVariant name = entry->data(kNameRole);
    // An item without the stored name gives its text instead.
    return name.isValid() ? name.toString() : entry->text();
}

void FileListBox::setFileNameAt(int row, const QString& name)
{
    if (QListWidgetItem* entry = item(row)) {
        entry->setText(shownPath(name));
        entry->setData(kNameRole, name);
    }
}
