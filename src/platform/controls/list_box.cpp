/*
 * Gives a single-selection list widget line access by index, with -1 for no line, and widens each
 * line's size hint for sideways scrolling.
 */
#include "platform/controls/list_box.h"

#include <QFontMetrics>

ListBox::ListBox(QWidget* parent) : VclControl<QListWidget>(parent)
{
    resize(121, 97);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList ListBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list.append(item(i)->text());
    return list;
}

void ListBox::setItems(const QStringList& items)
{
    clear();
    addItems(items);
}

QString ListBox::itemAt(int index) const
{
    const QListWidgetItem* line = item(index);
    return line ? line->text() : QString();
}

void ListBox::addLine(const QString& text)
{
    addItem(text);
}

void ListBox::insertLine(int index, const QString& text)
{
    insertItem(index, text);
}

void ListBox::deleteLine(int index)
{
    // A taken item is no longer owned by the list, so it is deleted here.
    delete takeItem(index);
}

void ListBox::setItemIndex(int index)
{
    // An index outside 0..count-1 leaves no current row; a negative one also clears the selection.
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    if (index < 0)
        clearSelection();
}

int ListBox::itemAtPos(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void ListBox::setScrollWidth(int width)
{
    scrollWidth_ = width;
    // The list scrolls sideways at least as far as the extent asks, also past its widest line.
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* line = item(i);
        // Each line is as wide as the larger of the scroll width and its text, e.g. 300 for a
        // 120-pixel line at width 300.
        line->setSizeHint(QSize(qMax(width, textWidth(line->text())), QFontMetrics(font()).height() + 2));
    }
}

int ListBox::textWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}
