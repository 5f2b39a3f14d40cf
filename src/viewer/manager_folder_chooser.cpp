// The picture manager's folder chooser: the browser's picture list takes the chosen folder, and
// the manager reloads it when it is activated again.
#include "platform/core/stored_path.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"
#include "viewer/tform44.h"

#include <QDir>
#include <QFileInfo>

void TForm44::OpenAt(const QString& file)
{
    // The picture may have been renamed or deleted since the browser opened it; the chooser
    // then opens at the nearest folder that is still there, so that another folder can always
    // be chosen.
    QString folder = QDir::cleanPath(QFileInfo(nativePath(file)).absolutePath());
    while (!directoryExists(folder) && folder != QDir::rootPath())
        folder = QDir::cleanPath(QFileInfo(folder).absolutePath());
    // The folders as they are now, also those made since the chooser was last open.
    ShellTreeView1->setRoot(ShellTreeView1->root());
    if (ShellTreeView1->selectPath(folder)) {
        if (QTreeWidgetItem* node = ShellTreeView1->currentItem()) {
            node->setExpanded(true);
            ShellTreeView1->scrollToItem(node);
        }
    }
    ShellTreeView1->clearSelection();
    ShellTreeView1->setCurrentItem(nullptr);
}

void TForm44::XP_Button1Click()
{
    Form42->Edit2->setText(QStringLiteral("Orvanel"));
    const QString folder = ShellTreeView1->selectedPath();
    if (!folder.isEmpty())
        Form27->FileListBox1->setDirectory(folder);
    closeForm();
}

void TForm44::XP_Button2Click()
{
    closeForm();
}

void TForm44::FormClose(CloseAction&)
{
    Form42->ReturnFromDialog();
}
