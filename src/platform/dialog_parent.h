#pragma once

class QWidget;

// The window a message box or a file dialog opens over: the active window or, while none is
// active, the window that was active when the last dialog opened, as long as it is still shown.
// A window kept below the others (the backdrop) never owns a dialog.
// Right after a dialog closes the desktop has not yet given the focus back, so a box opened then
// (a message after a file choice, the save dialog after that message) would have no owner and
// would open behind the program's stay-on-top dialogs, out of the user's sight.
QWidget* dialogParent();
