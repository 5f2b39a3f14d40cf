#pragma once

#include <QList>
#include <QString>

// The properties the bulk settings dialog gives a whole type at once, as the rows of each type's
// property list: the row index in the list is the property the command applies.
enum class BulkProperty {
    Font,          // the nine font keys
    SecondFont,    // the nine font keys with the suffix 2 (click font, hover font)
    ClickSound,    // "sound"
    HoverSound,    // "sound2"
    HandCursor,    // "cursor" -21
    Flat,          // "Flat", the buttons' "透明"
    AutoSize,      // "AutoSize"
    Proportional,  // "proportional"
    Transparent,   // "Transparent"
    Hide,          // "Visible" "false", the "删除"
};

struct BulkPropertyRow {
    QString item;
    BulkProperty property;
};

// The property list of a bulk type (0 buttons, 1 images, 2 titles); empty for no type.
QList<BulkPropertyRow> bulkPropertyRows(int type);
QStringList bulkPropertyItems(int type);

// Whether "反值" asks for something: the fonts and the hiding have no opposite value.
bool hasOppositeValue(BulkProperty property);
