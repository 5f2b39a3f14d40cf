#pragma once

#include <QString>

// Changes the display to width x height; true when the display has that size afterwards. A
// display already of that size is left alone; a change the desktop cannot make changes nothing.
bool ChangeDisplayMode(int width, int height);

// What the user is told when a change cannot be made.
QString displayModeFailure(int width, int height);
