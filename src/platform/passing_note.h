#pragma once

#include <QString>

// Shows a short line near the bottom of the program's active window (or of the screen) for a
// few seconds, then lets it go by itself. It takes neither the keyboard nor the mouse, and stays
// above a window that covers the screen. Lines that come while one shows join it, the newest
// last, and keep it a little longer.
void showPassingNote(const QString& text);
