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
// a file outside the program folder comes in as bringIntoProgramFolder brings it. The copy's
// full path, or nothing when it did not come.
enum class PickedFileKind { Picture, Sound, AnyFile };
std::optional<QString> copyIntoProgramFolder(const QString& picked, PickedFileKind kind);

// Files picked outside the program folder come in together: one question "复制 N 个文件到相册
// 文件夹？", then each is copied into the album's folder below the base folder under its own name:
// "\pic" for a picture (whichever picker chose it) and for what a picture picker chose, "\sound"
// for what a sound picker chose, "\files" for the rest. A name another file holds there, in any
// letter case, is numbered ("a(2).jpg"); a file whose same bytes are there already is taken as it
// is, without a question. The result holds, for each picked file in its place, its full path
// inside the program folder: a file inside as it was, an outside one as its copy, and an empty
// text for one that did not come (declined, missing, or its copy failed; the failures are said
// in one report).
QStringList bringIntoProgramFolder(const QStringList& picked, PickedFileKind kind);

// The element pickers' use of the save-file helper TForm3::Button9Click: the file just picked
// with dialog becomes the value of the key named by Form3->Edit10 (the caller sets it) of
// section. A file outside the program folder is first copied in where the user says. True when
// the key was written; then the undo copy was taken just before. False, with nothing written
// and no undo copy, when the user declined the copy or it failed (a failure is reported).
bool storePickedFile(const FileDialog& dialog, const QString& section);
