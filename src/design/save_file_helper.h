#pragma once

#include <QString>

#include <optional>

class FileDialog;

// Files the user picks for the design must lie in the program folder, since the design stores
// them by their path below it. One test decides that for every picker: a file is inside only
// when its canonical path (links resolved, "." and ".." gone, names as they exist) lies below the
// canonical base folder. A folder that merely begins with the same letters ("<folder>2") is
// outside. A CD album has no base folder and stores whole paths, so every file will do.
bool insideProgramFolder(const QString& fullPath);

// Beeps and says that the file must be copied into the program folder: the pickers' one message
// for a file outside it.
void sayOutsideProgramFolder();

// Files of the program folder that no copy may replace: the working interface file and its undo
// copy with the pages kept beside it, the program's executable, the album player "soft3.dat" and
// the hand cursors, and the files the program ships in its folders of default pictures, tools,
// tutorial, wizard and help (a new file may go there). Decided below the program folder,
// whatever the base folder.
bool programOwnFile(const QString& fullPath);

// Beeps and says that target is one of the program's own files and another name is needed.
void sayProgramOwnFile(const QString& target);

// A picked file's path as the design stores it: "\" and its path below the base folder
// ("\pic\a.jpg"). A CD album keeps the whole path. A file outside the program folder has no
// stored path: the result is empty, so that it never names some other file of the folder.
QString cutToStoredPath(const QString& fullPath);

// The save-file helper's copy for a picker that stores the path itself (the link editor's rows):
// beeps, says that the file must be copied into the program folder, asks where the copy goes
// (inside the folder, none of the program's own files) and copies picked there. The copy's full
// path, or nothing when the user cancelled. A failing copy throws PlatformError.
enum class PickedFileKind { Picture, AnyFile };
std::optional<QString> copyIntoProgramFolder(const QString& picked, PickedFileKind kind);

// The element pickers' use of the save-file helper TForm3::Button9Click: the file just picked
// with dialog becomes the value of the key named by Form3->Edit10 (the caller sets it) of
// section. A file outside the program folder is first copied in where the user says. True when
// the key was written; then the undo copy was taken just before. False, with nothing written
// and no undo copy, when the user declined the copy or it failed (a failure is reported).
bool storePickedFile(const FileDialog& dialog, const QString& section);
