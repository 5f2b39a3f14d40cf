#pragma once

#include <QString>

// What a played album hands to the desktop, through the guard of guarded_open.h. When the desktop
// cannot open it, the handler ends with an error box that says so, rather than a click that does
// nothing.
// A web address or an e-mail address.
void openAddressWithDesktop(const QString& address);
// A file the album links (a stored, Windows-style or native path).
void openLinkWithDesktop(const QString& file);

// The address that a home-page or e-mail "line" gives the desktop: the line with scheme in front
// ("http://", "mailto:"), unless the line names a scheme of its own ("https://…", "mailto:…",
// "javascript:…") or is a path, which are kept as they are for the guard to judge. An empty line
// gives an empty address: there is nothing to open.
QString desktopAddress(const QString& scheme, const QString& line);
