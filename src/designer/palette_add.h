#pragma once

#include "model/element_catalogue.h"

#include <functional>

class IniFile;

// Writes the default section of the chosen element through the palette's INI object, resets
// its component on the main window and arms it.
using PaletteWrite = std::function<void(IniFile& ini, const CatalogueEntry& element)>;

// One add command of the palette, for the eight families of its items: brings the main window's
// design surface to the front, so that the next click lands on it; puts the palette's button
// items back to their idle captions (a button add keeps its own and empties the armed kind
// instead); takes the family's free slot and, when there is one, runs write for it. A family
// without a free slot writes nothing, beeps, says why (it is full, or names the element that
// blocks) and sends the design surface back. No undo copy: the placing click takes it.
void addFromPalette(ElementFamily family, const PaletteWrite& write);
