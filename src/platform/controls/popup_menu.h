#pragma once

#include <QAction>
#include <QMenu>

#include <functional>

class PopupMenu;

// A menu item. Its click handler runs guarded; an auto-check item toggles before it runs, so
// the handler reads the new state.
class MenuItem : public QAction {
public:
    explicit MenuItem(const QString& caption, QObject* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }
    bool checked() const { return isChecked(); }
    void setChecked(bool on);
    bool autoCheck() const { return autoCheck_; }
    void setAutoCheck(bool on);
    bool itemVisible() const { return QAction::isVisible(); }
    void setItemVisible(bool on);

    // Runs the item as a click of the user does.
    void click();

    std::function<void()> onClick;

private:
    bool autoCheck_ = false;
};

// A popup or drop-down menu. onPopup runs each time it is about to open; onChange runs then too
// and whenever one of its items is shown or hidden.
class PopupMenu : public QMenu {
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    MenuItem* addItem(const QString& name, const QString& caption);
    MenuItem* item(const QString& name) const;
    QList<MenuItem*> items() const;
    void addSeparatorItem();

    // Opens the menu at a point of the screen without waiting for it to close.
    void popupAt(const QPoint& globalPos);

    // Whether a right click on a control that has this menu opens it (on unless switched off).
    bool autoPopup() const { return autoPopup_; }
    void setAutoPopup(bool on) { autoPopup_ = on; }

    std::function<void()> onPopup;
    std::function<void()> onChange;

    void notifyChange();

private:
    bool autoPopup_ = true;
};
