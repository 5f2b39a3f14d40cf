#pragma once

#include <QString>
#include <QStringList>

// The shared libraries a program or library file names as needed (its DT_NEEDED entries), read
// from the file itself without loading it. Empty for a file that is not a 64-bit ELF file of this
// machine's byte order, or that names none.
QStringList neededLibraries(const QString& file);

// What the file says of where its needs are: the folders of its run path (DT_RUNPATH or the old
// DT_RPATH), "$ORIGIN" made the file's own folder. A run path of the new kind (ownRunPath) holds
// for the file's own needs alone: the loader then searches neither the program's run path nor
// that of the library that loaded this one.
struct ElfRunPath {
    QStringList folders;
    bool ownRunPath = false;
};
ElfRunPath elfRunPath(const QString& file);

// Makes a run path of the new kind in an open library file the old kind, which the loader also
// searches the program's run path after: the library's needs are then found beside the program
// that carries them too. Writes the tags alone; a file without such a run path is left as it is.
// False when the file could not be read or written.
bool inheritRunPath(int fd);

// Opens a library the program carries or is installed with (dlopen flags), as the loader finds the
// program's own needs: by name, else in the folders of the running program's run path. The loader
// searches the run path of the code that asks, and under the address sanitizer that is the
// sanitizer's own library, which has none. Null when it is found nowhere or cannot be loaded.
void* openOwnLibrary(const char* name, int flags);
