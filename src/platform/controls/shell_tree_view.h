#pragma once

#include "platform/controls/vcl_control.h"

#include <QIcon>
#include <QTreeWidget>

// The folder tree of the desktop's file system: one top node for its root folder, the folders
// below it (hidden ones left out) read when a node is first opened, sorted without regard to
// case. Until the program roots it elsewhere it starts at the top of the file system.
//
// Creating the tree and rooting it make the top node only; the folders below it, and the icons,
// are read when the tree is first shown or asked for a folder.
class ShellTreeView : public VclControl<QTreeWidget> {
public:
    explicit ShellTreeView(QWidget* parent = nullptr);

    // The root as a native path. setRoot takes a stored, Windows-style or native folder path,
    // shows that folder as the top node and selects it.
    QString root() const { return root_; }
    void setRoot(const QString& folder);

    // The native path of the selected folder; empty when no node is selected.
    QString selectedPath() const;
    // Selects the node of a folder below the root, opening the nodes on the way; false when the
    // folder is not in the tree.
    bool selectPath(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the top node: reads the root's folders and gives the nodes their icons.
    void fill();
    QTreeWidgetItem* makeNode(const QString& path, const QString& text);
    void decorate(QTreeWidgetItem* node);
    void fillNode(QTreeWidgetItem* node);

    QString root_;
    bool filled_ = false;
    QIcon folderIcon_;
};
