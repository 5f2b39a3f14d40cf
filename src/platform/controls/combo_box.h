#pragma once

#include "platform/controls/vcl_control.h"

#include <QComboBox>

// A combo box with a list of items. As a drop-down it also takes typed text; as a drop-down
// list only its items can be chosen. ItemIndex is the item whose text the box shows: typed text
// that is none of the items selects no item (-1). onChange runs when the user chooses an item or
// edits the text, never when the program sets them.
class ComboBox : public VclControl<QComboBox> {
public:
    enum Style { DropDown, DropDownList };

    // Made in its style, so that a drop-down list never makes the editor it has no use for.
    explicit ComboBox(QWidget* parent = nullptr, Style style = DropDown);

    Style style() const { return style_; }
    void setStyle(Style style);

    QStringList items() const;
    void setItems(const QStringList& items);

    int itemIndex() const;
    // -1 selects no item and empties the text.
    void setItemIndex(int index);

    QString text() const { return currentText(); }
    void setText(const QString& text);

    std::function<void()> onChange;

private:
    void changed();

    Style style_ = DropDown;
    bool settingByProgram_ = false;
};
