#pragma once

#include <QList>

class Form;

// Creates every window of the system, once, in its fixed order (48 windows: there is no
// TForm35), and sets the global instances Form1 .. Form49.
void createForms();
// Destroys them all in reverse order and resets the shared variables (the end of the run, or
// of a test).
void destroyForms();
// Every window, in the order of creation.
QList<Form*> allForms();
