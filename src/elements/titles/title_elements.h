#pragma once

#include <QString>

struct CatalogueEntry;
class Label;

// The 49 title elements of the main window by their section names, compared exactly as the
// title commands compare CurrentElement ("Slabel1" and "label01" name no title).

// The catalogue entry of a title section; nullptr for any other text.
const CatalogueEntry* titleEntry(const QString& section);
// The label of a title section ("label5" is Label15, "pagelabel2" Label33); nullptr for any
// other text.
Label* titleLabel(const QString& section);
