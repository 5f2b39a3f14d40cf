#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// The slot the palette's add commands take in a family of elements, read from the "visible"
// keys of the family's sections (in number order), compared exactly: "true" is in use, "false"
// free, and so is a section that is not in the file or has no "visible" key, as in a fresh or a
// new interface file; any other value (another spelling, an empty text) is neither.
struct FreeSlot {
    int slot = 0;       // 1-based; 0 when no slot qualifies
    bool full = false;  // every member reads "true"
    // When the family is not full but no slot qualifies: the member that keeps the slot from
    // qualifying (1-based), and its "visible" value. "true" means an element in use above a free
    // slot; anything else a value that is neither word.
    int blocking = 0;
    QString blockingValue;
};

// Slot k qualifies when members 1 .. k-1 are in use and members k .. N free: the slot right above
// an unbroken run of elements in use, provided every element above it is free. Reads the file
// anew.
FreeSlot findFreeSlot(const IniFile& ini, const QStringList& sections);
