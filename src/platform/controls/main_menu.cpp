/*
 * Builds a menu bar owned by its window, whose menus, submenus and commands are named items that
 * can later be looked up by name.
 */
#include "platform/controls/main_menu.h"

MainMenu::MainMenu(QWidget* parent) : QMenuBar(parent)
{
    // The menu bar belongs to its window on every desktop, never to a global menu.
    setNativeMenuBar(false);
}

PopupMenu* MainMenu::addMenu(const QString& name, const QString& caption)
{
    auto* title = new MenuItem(caption, this);
    title->setObjectName(name);
    auto* menu = new PopupMenu(this);
    menu->setTitle(caption);
    title->setMenu(menu);
    addAction(title);
    return menu;
}

PopupMenu* MainMenu::addSubmenu(PopupMenu* menu, const QString& name, const QString& caption)
{
    auto* title = new MenuItem(caption, menu);
    title->setObjectName(name);
    auto* submenu = new PopupMenu(menu);
    submenu->setTitle(caption);
    title->setMenu(submenu);
    menu->addAction(title);
    return submenu;
}

MenuItem* MainMenu::addCommand(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(caption, this);
    item->setObjectName(name);
    addAction(item);
    return item;
}

MenuItem* MainMenu::item(const QString& name) const
{
    // The search is recursive: each submenu and its items are children of the parent menu, so
    // nested items are found too.
    return findChild<MenuItem*>(name);
}
