#pragma once

#include "platform/core/file_ops.h"

#include <QString>

// Whole-file copies of interface files and the one-level undo copy.

// Copies source byte for byte onto target (both full paths), creating or replacing it. The
// target changes only when the whole source arrived: the bytes go to a temporary file beside the
// target, whose size is checked against the source's before it replaces the target. Any failure,
// and a source that is the target itself, throws PlatformError, which ends the calling command
// with the message and leaves the target as it was. The copy reaches the disk as durability
// says (file_ops.h).
void CopyFileChecked(const QString& source, const QString& target, Durability durability = Durability::FlushNow);

// Takes the undo copy before a design change: copies the working interface file "\sys.dat" to
// "\bak.dat" in the program folder, then sets the undo state (undo_state.h): undo, no redo. A
// failing copy ends the calling command before it changes anything, the undo state included.
// The pages kept with the undo copy before go with it (kept_pages.h).
void TakeUndoCopy();

struct PagesToKeep;

// The undo copy of a command that deletes or replaces pages of the data folder: the pages are
// kept with it, and undo brings them back with the design.
void TakeUndoCopy(const PagesToKeep& pages);

// The undo copy of a load that brings in the undo copy itself: the two designs change places,
// and the pages kept with the undo copy come back with its design while those of the design it
// replaces are kept in their place.
void TakeUndoCopyExchangingKeptPages();

// At a design start, the undo that a command starting the program again left (New, a preview
// run) is offered; after a preview run, the redo too.
void armUndoLeftForRestart();

// A command that changes several elements one after another (a delete of every form of a
// function element, the palette's delete) takes a single undo copy: while a scope is open only the
// first TakeUndoCopy copies, so that one undo brings back the design as it was before the whole
// command. Scopes nest; the outermost one counts.
class UndoCopyScope {
public:
    UndoCopyScope();
    ~UndoCopyScope();
    UndoCopyScope(const UndoCopyScope&) = delete;
    UndoCopyScope& operator=(const UndoCopyScope&) = delete;
};

// True when both paths (stored, Windows-style or native) name one existing file.
bool sameFile(const QString& a, const QString& b);

// The working interface file and the undo copy of the program folder.
QString workingInterfacePath();
QString undoCopyPath();
