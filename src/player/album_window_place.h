#pragma once

class Form;

// Puts an album window in the middle of the main window: where a played album opens a window
// that has no place of its own.
void centreOnMainWindow(Form* window);
