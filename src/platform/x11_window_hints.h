#pragma once

class QWindow;

// Once the desktop has brought back a window that the program minimised, the window must show
// normally at its next showing. The toolkit leaves the X11 window's start state at "iconic" after
// a minimise, so every later hide and show (the browser giving way to the picture manager, the
// bars around a slideshow) would minimise it again; this puts the start state back to normal.
// Does nothing outside X11 or for a window without a native handle.
void clearIconicStartState(QWindow* window);

// A window shown or hidden again before the window manager has dealt with its last hiding or
// showing can be lost: a showing that reaches the manager while it still holds the window it is
// about to give up is dropped, and the window stays away although the program shows it. Called
// just before a window is shown or hidden, this waits (a moment at most) until the manager has
// finished the window's last change. Does nothing outside X11 or for a window without a native
// handle.
void awaitWindowManager(QWindow* window, bool showing);
