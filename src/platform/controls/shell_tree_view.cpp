/*
 * Builds a folder tree that is read lazily. setRoot makes a single top item that holds the cleaned
 * native root path. fill, run on the first show or by selectPath, decorates that item and expands
 * it. Expanding any item reaches fillNode through the itemExpanded connection; fillNode reads the
 * item's folder names once and adds one child per folder through makeNode. decorate gives each
 * node the shared icon and an expander only when its folder has subfolders. selectPath walks down
 * from the top item, filling and expanding one level per step.
 */
#include "platform/controls/shell_tree_view.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/folder_files.h"
#include "platform/core/stored_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

// Each item's folder path in column 0; selectPath compares these as plain strings, so they must
// stay in the same cleaned native form as its targets.
constexpr int kPathRole = Qt::UserRole;
// Set on a node whose folders have been read.
constexpr int kFilledRole = Qt::UserRole + 1;

}  // namespace

ShellTreeView::ShellTreeView(QWidget* parent) : VclControl<QTreeWidget>(parent)
{
    resize(121, 97);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Expansion is what reads a node's folders; the filled mark in fillNode keeps a collapse and
    // reopen from adding the children twice.
    QObject::connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { fillNode(node); });
    // The widget is not visible yet, so this makes the top item only and its folders wait for
    // showEvent.
    setRoot(QDir::rootPath());
}

void ShellTreeView::setRoot(const QString& folder)
{
    // cleanPath drops a trailing slash except on the file system root, so "/" stays "/" while
    // "/usr/" becomes "/usr"; the prefix code below relies on that.
    root_ = QDir::cleanPath(nativePath(folder));
    clear();
    // The new top item is undecorated and unopened until fill runs again.
    filled_ = false;
    // The file system root has an empty fileName, so its caption falls back to the whole path,
    // e.g. "/".
    const QString name = QFileInfo(root_).fileName();
    auto* top = new QTreeWidgetItem(QStringList(name.isEmpty() ? root_ : name));
    top->setData(0, kPathRole, root_);
    addTopLevelItem(top);
    setCurrentItem(top);
    // A hidden tree leaves the work to showEvent.
    if (isVisible())
        fill();
}

void ShellTreeView::fill()
{
    if (filled_)
        return;
    // Set first, so fill does its work once per root however often it is called.
    filled_ = true;
    if (QTreeWidgetItem* top = topLevelItem(0)) {
        decorate(top);
        // Expanding emits itemExpanded, which runs fillNode on the top and adds the root's
        // folders.
        top->setExpanded(true);
    }
}

void ShellTreeView::showEvent(QShowEvent* event)
{
    // Filled before the base handler runs, so the first paint already shows the root's folders.
    fill();
    VclControl<QTreeWidget>::showEvent(event);
}

QString ShellTreeView::selectedPath() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The selection mode is single, so the first selected item is the only one.
    return selected.isEmpty() ? QString() : selected.first()->data(0, kPathRole).toString();
}

bool ShellTreeView::selectPath(const QString& folder)
{
    fill();
    // Cleaned and converted like the stored paths, so string equality means the same folder.
    const QString target = QDir::cleanPath(nativePath(folder));
    QTreeWidgetItem* node = topLevelItem(0);
    while (node) {
        const QString path = node->data(0, kPathRole).toString();
        if (path == target) {
            setCurrentItem(node);
            return true;
        }
        const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        // A target that lacks the current node's folder as its prefix cannot lie below it, so the
        // walk stops here.
        if (!target.startsWith(prefix))
            return false;
        fillNode(node);
        node->setExpanded(true);
        // Takes one more path section than the prefix holds. For node "/usr" the prefix is "/usr/"
        // with 2 slashes, and target "/usr/share/doc" gives sections 0 to 2 of "", "usr", "share",
        // that is "/usr/share". For root "/" the count is 1, giving "/usr".
        const QString next = target.section(QLatin1Char('/'), 0, prefix.count(QLatin1Char('/')));
        QTreeWidgetItem* child = nullptr;
        for (int i = 0; i < node->childCount() && !child; ++i) {
            if (node->child(i)->data(0, kPathRole).toString() == next)
                child = node->child(i);
        }
        // Null when the next folder is not among the children, for example a hidden one, which
        // ends the loop with false.
        node = child;
    }
    return false;
}

QTreeWidgetItem* ShellTreeView::makeNode(const QString& path, const QString& text)
{
    auto* node = new QTreeWidgetItem(QStringList(text));
    node->setData(0, kPathRole, path);
    decorate(node);
    return node;
}

// Runs for the top item in fill and for each child as makeNode creates it, so each node's folder
// is listed here once before fillNode lists it again.
void ShellTreeView::decorate(QTreeWidgetItem* node)
{
    // One icon for every node, loaded once.
    if (folderIcon_.isNull())
        folderIcon_ = style()->standardIcon(QStyle::SP_DirIcon);
    node->setIcon(0, folderIcon_);
    // The expander shows before the folders are read only where there are folders to read.
    node->setChildIndicatorPolicy(folderNamesIn(node->data(0, kPathRole).toString()).isEmpty()
                                      ? QTreeWidgetItem::DontShowIndicator
                                      : QTreeWidgetItem::ShowIndicator);
}

void ShellTreeView::fillNode(QTreeWidgetItem* node)
{
    // Both expansion and selectPath call this; a node already read returns at once.
    if (node->data(0, kFilledRole).toBool())
        return;
    node->setData(0, kFilledRole, true);
    const QString path = node->data(0, kPathRole).toString();
    // The root "/" already ends in a slash, while other paths gain one, so "/usr" and "bin" join
    // as "/usr/bin".
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    // A node's path holds its folders' names as the disk holds them, so that a folder whose name
    // is not UTF-8 opens; its caption shows the name decoded.
    for (const QString& name : folderNamesIn(path))
        node->addChild(makeNode(prefix + name, shownPath(name)));
}
