#pragma once

// Creates every window of the system, once, in its fixed order (48 windows: there is no
// TForm35), sets the global instances Form1 .. Form49 and the list of them all
// (forms/form_list.h).
void createForms();
// Destroys them all in reverse order and resets the shared variables (the end of the run, or
// of a test).
void destroyForms();
