#pragma once

#include <QString>

// Opens a web address, a "mailto:" address or a file with the desktop's own program for it. When
// the desktop cannot, the handler ends with an error box that says so, rather than a click that
// does nothing.
void openWithDesktop(const QString& target);
