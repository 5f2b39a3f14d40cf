#pragma once

// The dialogs of the designer's menus take the screen in one way: the four album windows are
// disabled and the designer and the palette step aside while the dialog is open; closing the
// dialog gives everything back.

// Disables the main, sprite, about and system-settings windows and hides the designer and the
// palette.
void setAsideForMenuDialog();

// Gives the designer back: a designer docked at top -5 moves up to dockedTop, the four album
// windows are enabled, the palette is shown when the main window is, then the designer.
void returnFromMenuDialog(int dockedTop = -63);
