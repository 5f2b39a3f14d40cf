#pragma once

#include <QString>

struct CatalogueEntry;
class QWidget;

// The element popup menus as the mouse model reads and ticks them.

// Whether the moving switch ("移动", the first item) of the element's family menu is ticked:
// N4 of the buttons, N7 of the images, N29 of the titles, N44 of the title bar, N61 of the text
// box, N72 of the picture browser. Frames have no menu and are moved by a switch of their own.
bool movingSwitchChecked(const CatalogueEntry& entry);

// Ticks the check items of the element's family menu from the element, so that the menu a right
// click opens shows the element's state. Exact text comparisons; a cursor other than the hand
// (-21) or the normal one (0) leaves the hand item as the last element left it.
void tickPopupItems(const CatalogueEntry& entry, QWidget* control);
