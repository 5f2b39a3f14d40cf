#pragma once

#include <QString>

// The one road by which content from strangers (an album's links, its attachments, its web
// page) reaches the desktop. A document inside the trusted folder opens at once; a program (run
// bit, ELF, "#!" or Windows program content, a desktop entry or another kind the desktop starts)
// or anything outside the trusted folder opens only after the user's yes. An address that is no
// web or e-mail address is not opened, and the user is told why. Files are judged by their real
// path, symbolic links followed.
enum class OpenOutcome {
    Opened,  // handed to the desktop, or started
    Held,    // not opened: the user said no, or was told why
    Failed   // the desktop could not open it (or it does not exist): the caller says so
};

// Opens a file (a stored, Windows-style or native path). A file that does not exist fails.
OpenOutcome openGuardedFile(const QString& path, const QString& trustedFolder);

// Opens a web address ("http://", "https://", "www.") or an e-mail address ("mailto:").
OpenOutcome openGuardedAddress(const QString& address);
