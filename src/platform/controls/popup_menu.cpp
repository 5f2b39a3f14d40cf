/*
 * MenuItem wraps QAction so that a trigger runs onClick guarded and a change of visibility reaches
 * its PopupMenu. PopupMenu creates named items as its own children and finds them by name. Each
 * time the menu is about to show, it runs onPopup and then onChange.
 */
#include "platform/controls/popup_menu.h"

#include "platform/handler_guard.h"

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent)
{
    QObject::connect(this, &QAction::triggered, this, [this] {
        // QAction already toggled a checkable item.
        if (onClick)
            runGuarded(onClick);
    });
}

void MenuItem::setChecked(bool on)
{
    // A plain item is made checkable first, so that the check state can take effect.
    if (!isCheckable())
        setCheckable(true);
    QAction::setChecked(on);
}

void MenuItem::setAutoCheck(bool on)
{
    autoCheck_ = on;
    // An item that is checked stays checkable even when auto-check is switched off, so its check
    // mark remains.
    setCheckable(on || isChecked());
}

void MenuItem::setItemVisible(bool on)
{
    // Setting the same visibility again returns early, so onChange fires only on a real change.
    if (on == QAction::isVisible())
        return;
    QAction::setVisible(on);
    // Only an item whose parent is a PopupMenu notifies; addItem always makes the menu the parent.
    if (auto* menu = dynamic_cast<PopupMenu*>(parent()))
        menu->notifyChange();
}

void MenuItem::click()
{
    // A disabled item ignores click, as it would ignore the user's click.
    if (!isEnabled())
        return;
    trigger();
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent)
{
    QObject::connect(this, &QMenu::aboutToShow, this, [this] {
        if (onPopup)
            runGuarded(onPopup);
        notifyChange();
    });
}

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption)
{
    auto* item = new MenuItem(caption, this);
    item->setObjectName(name);
    addAction(item);
    return item;
}

MenuItem* PopupMenu::item(const QString& name) const
{
    // Only direct children are searched, so an item of a submenu with the same name is not found
    // here.
    return findChild<MenuItem*>(name, Qt::FindDirectChildrenOnly);
}

QList<MenuItem*> PopupMenu::items() const
{
    QList<MenuItem*> result;
    for (QAction* a : actions()) {
        if (auto* i = dynamic_cast<MenuItem*>(a))
            result.append(i);
    }
    return result;
}

void PopupMenu::addSeparatorItem()
{
    addSeparator();
}

void PopupMenu::popupAt(const QPoint& globalPos)
{
    popup(globalPos);
}

void PopupMenu::notifyChange()
{
    if (onChange)
        runGuarded(onChange);
}
