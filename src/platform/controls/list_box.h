#pragma once

#include "platform/controls/vcl_control.h"

#include <QListWidget>

// A list of text lines with at most one selected line. ScrollWidth is the width in pixels over
// which the horizontal scroll bar moves, as the system sets it for long entries; lines added later
// scroll as far as they are wide.
class ListBox : public VclControl<QListWidget> {
public:
    explicit ListBox(QWidget* parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList& items);
    int itemCount() const { return count(); }
    QString itemAt(int index) const;
    void addLine(const QString& text);
    void insertLine(int index, const QString& text);
    void deleteLine(int index);
    void clearLines() { clear(); }

    // -1 when no line is selected.
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index);
    // The line at a point of the control, or -1 below the last line.
    int itemAtPos(const QPoint& pos) const;

    int scrollWidth() const { return scrollWidth_; }
    void setScrollWidth(int width);
    // The width in pixels of a line in the control's font.
    int textWidth(const QString& text) const;

private:
    int scrollWidth_ = 0;
};
