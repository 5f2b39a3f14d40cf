#pragma once

// The looks the elements of the designed windows have in their window descriptions: every
// element of the main window (the picture browser's parts included) and the controls of the
// about and system-settings windows. The interface loader only adds to a look, so the hide-all
// gives these back before another interface is applied: what the new file does not set then
// shows as the window description has it, not as the interface before left it.

// Takes the looks; once every window exists and before any interface is applied.
void captureElementLooks();
// Gives them back. The switches of the system-settings window keep their captions, which are
// their state.
void restoreElementLooks();
// Forgets them, with the windows.
void forgetElementLooks();
