#pragma once

#include <QString>

// Renaming a picture inside its folder, as the picture manager and the batch rename do. A rename
// never replaces another file: a new name that another file already has, compared without regard
// to case as the system's file names are, is refused, and so is a name that would lead out of
// the folder.
struct RenameOutcome {
    enum Result {
        Renamed,        // the file has the new name (also when it had it already)
        InvalidName,    // the new name is empty or holds a character no file name may hold
        SourceMissing,  // there is no file of the old name
        NameTaken,      // another file has the new name
        Failed          // the file system refused (a read-only folder, ...)
    };
    Result result = Failed;
    QString message;  // why it was not renamed, for the user

    bool ok() const { return result == Renamed; }
};

// An empty text when name may name a file, otherwise why not.
QString fileNameProblem(const QString& name);

// Renames folder + "\" + oldName to newName in the same folder. folder is the manager's folder
// form (stored, Windows-style or native, without a trailing separator).
RenameOutcome renamePictureFile(const QString& folder, const QString& oldName, const QString& newName);
