/*
 * Wraps a Qt combo box so that its item index, text and change handler follow the chosen style:
 * DropDown makes the box editable, DropDownList keeps it a fixed list. Every change the program
 * makes (setItems, setItemIndex, setText) raises settingByProgram_ around its Qt calls, so
 * changed() runs onChange only for user actions. changed() is reached from activated and, once the
 * box is editable, from its editor's textEdited.
 */
#include "platform/controls/combo_box.h"

#include <QLineEdit>

ComboBox::ComboBox(QWidget* parent, Style style) : VclControl<QComboBox>(parent)
{
    resize(145, 21);
    setStyle(style);
    // activated is emitted only when the user chooses an item.
    QObject::connect(this, &QComboBox::activated, this, [this] { changed(); });
}

void ComboBox::setStyle(Style style)
{
    style_ = style;
    const QString text = currentText();
    // Remembered so that the editor is set up only when the box turns editable; a second
    // setStyle(DropDown) would otherwise connect textEdited again and run onChange twice per
    // keystroke.
    const bool wasEditable = isEditable();
    setEditable(style == DropDown);
    if (style == DropDown && !wasEditable) {
        // Typed text stays text; it never becomes a new item.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] { changed(); });
        // Puts the text shown before the switch into the new editor, with settingByProgram_ raised
        // so onChange does not run.
        setText(text);
    }
}

QStringList ComboBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list.append(itemText(i));
    return list;
}

void ComboBox::setItems(const QStringList& items)
{
    settingByProgram_ = true;
    clear();
    addItems(items);
    // Qt makes the first item current when items are added to an empty box; a new list starts with
    // no item chosen.
    setCurrentIndex(-1);
    settingByProgram_ = false;
}

int ComboBox::itemIndex() const
{
    if (style_ == DropDownList || currentIndex() < 0)
        return currentIndex();
    // The text of an editable box may have been typed over the chosen item.
    if (itemText(currentIndex()) == currentText())
        return currentIndex();
    // Example: items "A","B", "A" chosen, "B" typed over it: itemText(0) is "A", so findText gives
    // 1; typing "C" gives -1.
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::setItemIndex(int index)
{
    settingByProgram_ = true;
    // An index out of range, such as 5 in a box of 3 items, is treated as -1.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0 && isEditable())
        lineEdit()->clear();
    settingByProgram_ = false;
}

void ComboBox::setText(const QString& text)
{
    settingByProgram_ = true;
    if (isEditable()) {
        // The matching item is made current first, so that itemIndex finds it directly; the editor
        // takes the text even when no item matches.
        const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            setCurrentIndex(index);
        lineEdit()->setText(text);
    } else {
        // A non-editable box cannot show text outside its items, so unknown text selects no item.
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    settingByProgram_ = false;
}

void ComboBox::changed()
{
    if (!settingByProgram_ && onChange)
        runGuarded(onChange);
}
