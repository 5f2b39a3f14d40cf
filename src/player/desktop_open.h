#pragma once

#include <QString>

// Opens a web address, a "mailto:" address or a file with the desktop's own program for it. When
// the desktop cannot, the handler ends with an error box that says so, rather than a click that
// does nothing.
void openWithDesktop(const QString& target);

// The address that a home-page or e-mail "line" gives the desktop: the line with scheme in front
// ("http://", "mailto:"), unless the line names a scheme of its own ("https://…", "mailto:…"),
// which is kept as it is. An empty line gives an empty address: there is nothing to open.
QString desktopAddress(const QString& scheme, const QString& line);
