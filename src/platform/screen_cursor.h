#pragma once

#include <QRect>

#include <functional>
#include <optional>

// The screen's pointer as the picture browser's magnifier uses it: hidden while the magnifier
// shows, and held inside a rectangle of the screen while a button is down on the picture. Both
// act on the program's own windows: the pointer is hidden over them, and a move over them that
// leaves the rectangle puts the pointer back on its nearest edge.

// Hides the pointer over the program's windows, or shows it again; hiding twice hides once.
void setScreenCursorHidden(bool hidden);
bool screenCursorHidden();

// Holds the pointer inside rect (screen coordinates) while a mouse button is down, taking the
// place of any hold before. The hold never outlives the press: it ends by itself at the next
// button release anywhere in the program (also one that reaches another window), when the
// program loses activation, when another of its windows takes the activation and when a prompt
// or dialog opens over the program's windows, so the pointer is never left trapped. onRelease runs once when the hold
// ends, however it ends, so that whoever took the pointer gives back what goes with the hold. An empty rectangle holds
// nothing.
void clipCursor(const QRect& rect, std::function<void()> onRelease = {});
// Ends the hold: the pointer moves over the whole screen again.
void releaseCursorClip();
// The rectangle the pointer is held in; nullopt while it is free.
std::optional<QRect> cursorClip();
