#pragma once

#include <QRect>

#include <optional>

// The screen's pointer as the picture browser's magnifier uses it: hidden while the magnifier
// shows, and held inside a rectangle of the screen while a button is down on the picture. Both
// act on the program's own windows: the pointer is hidden over them, and a move over them that
// leaves the rectangle puts the pointer back on its nearest edge.

// Hides the pointer over the program's windows, or shows it again; hiding twice hides once.
void setScreenCursorHidden(bool hidden);
bool screenCursorHidden();

// Holds the pointer inside rect (screen coordinates), taking the place of any rectangle before.
// An empty rectangle holds nothing.
void clipCursor(const QRect& rect);
// Lets the pointer move over the whole screen again.
void releaseCursorClip();
// The rectangle the pointer is held in; nullopt while it is free.
std::optional<QRect> cursorClip();
