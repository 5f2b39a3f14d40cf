#pragma once

// A played main window without a close element of its own still has a way out: Escape closes it
// as its close element would, and a preview run (of an empty design, say) shows it in the
// desktop's frame with its close button, in the middle of the screen when the design gives it
// no place.

// True when the main window shows one of the three forms of the close element.
bool mainWindowHasCloseElement();

// At the end of the start-up window, once the interface is applied: a preview run's main window
// without a close element, without a border its file asks for and not filling the screen, takes
// the desktop's frame.
void frameMainWindowWithoutCloseElement();
