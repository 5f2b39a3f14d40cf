#pragma once

#include "platform/controls/popup_menu.h"

#include <QMenuBar>

// The menu bar of a window. Each of its menus is a MenuItem whose drop-down is a PopupMenu; a
// title without a drop-down is itself a command, as the system's menu bars have them. Every item
// at any depth is found by its name ("N17").
class MainMenu : public QMenuBar {
public:
    explicit MainMenu(QWidget* parent = nullptr);

    // A menu of the bar, or a submenu of a menu: its title item is named name.
    PopupMenu* addMenu(const QString& name, const QString& caption);
    static PopupMenu* addSubmenu(PopupMenu* menu, const QString& name, const QString& caption);
    // A title of the bar that runs its own click handler.
    MenuItem* addCommand(const QString& name, const QString& caption);

    MenuItem* item(const QString& name) const;
};
