#pragma once

#include <QList>

class Form;

// Every window of the system in the order of creation, for the folders below the start, which
// made them (start/all_forms.h); empty while the windows are not there.
QList<Form*> allForms();
// The start sets the list when it has made the windows and empties it before it destroys them.
void setAllForms(QList<Form*> forms);
