#pragma once

#include <QString>

// One designer at a time on a program folder. The designer holds a lock on a file of the folder
// for its whole run; two designers writing one folder would each write the whole interface file
// over the other's keys. The lock belongs to the open file, so a designer that crashed holds
// nothing: the system releases it with the process.
enum class FolderLockResult {
    Taken,          // this process holds the folder now
    HeldElsewhere,  // another process holds it; *holder says which, as far as it can be told
    NotAFile,       // a link, pipe, device or folder stands at the lock file's name: it was neither
                    // opened nor written, and *holder says what it is
    Unavailable     // no lock can be had here (a folder that cannot be written): none is held
};

// The lock file's name in the folder.
inline constexpr const char* kDesignerLockName = ".designer.lock";

// Takes the lock of the folder (stored, Windows-style or native path) for this process,
// waiting up to waitMs for a holder that is ending (a designer that just started its successor).
// The file names the holder: its host and process.
FolderLockResult lockDesignFolder(const QString& folder, int waitMs, QString* holder);

// Lets the lock go, so that a successor this process starts can take it. Nothing when none is held.
void releaseDesignFolder();

// The folder whose lock this process holds; empty when none.
QString lockedDesignFolder();
