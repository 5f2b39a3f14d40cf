#pragma once

#include <QString>
#include <QStringList>

// The shared libraries a program or library file names as needed (its DT_NEEDED entries), read
// from the file itself without loading it. Empty for a file that is not a 64-bit ELF file of this
// machine's byte order, or that names none.
QStringList neededLibraries(const QString& file);
