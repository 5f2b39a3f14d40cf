#pragma once

#include <QStringList>

class IniFile;

// The slot the palette's add commands take in a family of elements, read from the "visible"
// keys of the family's sections (in number order), compared exactly: "true" is in use, "false"
// free, anything else (another spelling, no key, no section) neither.
struct FreeSlot {
    int slot = 0;       // 1-based; 0 when no slot qualifies
    bool full = false;  // every member reads "true"
};

// Slot k qualifies when members 1 .. k-1 read "true" and members k .. N read "false": the slot
// right above an unbroken run of elements in use, provided every element above it is free. A gap
// or a value that is neither word leaves no slot, and says nothing. Reads the file anew.
FreeSlot findFreeSlot(const IniFile& ini, const QStringList& sections);
