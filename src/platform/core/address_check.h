#pragma once

#include <QString>

// How a web or e-mail address given to the desktop is judged: as the desktop and the mail
// program will read it, percent-decoded (as many times as a chain of programs might decode it)
// and in any letter case.
enum class AddressVerdict {
    Web,           // "http://", "https://" or "www."
    Mail,          // "mailto:" without an attachment
    AttachesFile,  // "mailto:" with a parameter that names a file to attach
    NotWebOrMail   // anything else: a file, a script, a command
};

AddressVerdict judgeAddress(const QString& address);
