#pragma once

#include <QList>
#include <QString>

class Image;
class Label;
class QWidget;
class SpeedButton;

// The elements the bulk settings dialog acts on: one section of the interface file and the
// component of the main window that shows it; exactly one of the three component pointers is set.
struct BulkElement {
    QString section;
    SpeedButton* button = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;

    // Calls f with the component in its own class.
    template <class F>
    void visit(F&& f) const
    {
        if (button)
            f(button);
        else if (image)
            f(image);
        else if (label)
            f(label);
    }
};

// The members of a bulk kind, the item index of the dialog's kind lists: 0 main buttons, 1 sub
// buttons, 2 main images, 3 sub images, 4 main titles, 5 sub titles; in number order. Empty for
// an index that is no kind (a list showing typed text).
QList<BulkElement> bulkKindMembers(int kind);

// The thirty elements of a bulk type, the item index of the type list: 0 buttons, 1 images, 2
// titles. They come in the order their sections are written: main n and then sub n for n = 1 to
// 10, then sub 11 to 20. Empty for an index that is no type.
QList<BulkElement> bulkTypeMembers(int type);
