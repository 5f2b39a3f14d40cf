#pragma once

class QWindow;

// Once the desktop has brought back a window that the program minimised, the window must show
// normally at its next showing. The toolkit leaves the X11 window's start state at "iconic" after
// a minimise, so every later hide and show (the browser giving way to the picture manager, the
// bars around a slideshow) would minimise it again; this puts the start state back to normal.
// Does nothing outside X11 or for a window without a native handle.
void clearIconicStartState(QWindow* window);
