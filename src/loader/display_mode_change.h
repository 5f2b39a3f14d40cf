#pragma once

#include <QString>

// Changes the display to width x height; true when the display has that size afterwards. A
// display already of that size is left alone; a change the desktop cannot make changes nothing.
// A change marks the run as one that changed the display, to be restored at the close.
bool ChangeDisplayMode(int width, int height);

// Keeps the display's size in the settings key ("part.width", "part.height") for the close to
// restore, before a change of the display mode: only while this run has not changed it yet, so
// that a second change never replaces the size to restore with a changed one.
void keepSizeToRestore();

// What the user is told when a change cannot be made.
QString displayModeFailure(int width, int height);
