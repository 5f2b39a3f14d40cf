#pragma once

#include <QString>

// The program folder of a start without a picture: the folder the design (or the album) and its
// files live in, which the designer writes.
//
// It is the executable's folder when that is a folder of its own: a build, an album, a copied
// program, writable or (an album on a disc) holding the interface file it plays. An installed
// program, whose folder is the system's and bears the installed mark, and a program in a folder
// it cannot write, design in the user's own program folder instead, which is filled from the
// executable's folder: what is missing is copied, a shipped file the user has not changed is
// refreshed when the installed one is newer, and nothing the user made or changed is replaced.
// Which files were shipped, and as what, is kept in a list in the user's folder.

// The mark an install puts beside the executable.
inline constexpr const char* kInstalledMark = ".morphalux-installed";
// The list of shipped files in a user's program folder.
inline constexpr const char* kShippedList = ".morphalux-shipped";

// $XDG_DATA_HOME/morphalux, by default ~/.local/share/morphalux.
QString userProgramFolder();

// Whether this process may create files in the folder.
bool folderWritable(const QString& folder);

struct ProgramFolderChoice {
    QString folder;  // the program folder; empty when none can be had
    bool userFolder = false;
    QString error;  // why the user's folder could not be made or filled
};

// executableFile: the program's command (programCommand), which is never copied into the user's
// folder; the program file the command starts, which is also the album's player, always is.
ProgramFolderChoice chooseProgramFolder(const QString& executableFile, const QString& userFolder,
                                        bool executableFolderWritable);

// Fills a user's program folder from the installed one as said above. False, with the reason in
// *error, when a file cannot be copied or the list written; what was copied before stays.
bool fillUserProgramFolder(const QString& installed, const QString& user, const QString& skippedFile, QString* error);

// The file that starts the program: the launcher that started it, when that lies beside this
// program's file; else the program's file itself.
QString programCommand();

// The program that starts another instance on `folder` (the program folder), from the program
// started by `command`: the folder's own file of the command's name when it has one (a program
// folder beside its program), else the command itself (an installed program, whose program
// folder is the user's and holds no program).
QString programToRestart(const QString& folder, const QString& command);

// The program as others start it: an installed program by its command in the install's "bin"
// folder (which stays when the program is updated), any other by its own file.
QString programToStart(const QString& executableFile);
