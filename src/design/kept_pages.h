#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QJsonValue;

// An interface file does not hold its pages: the link pages, text pages and shared text lie
// directly in the data folder "\DATA". A command that deletes or replaces them with the design
// (New with its clearing, the album wizard's picture pages) keeps them with the undo copy, in
// the folder "\bak.pages" beside "\bak.dat", so that undo brings back the design and its pages
// together. Kept pages follow the undo copy they were kept with:
// - undo puts them back into the data folder and keeps the pages they replace for redo, which
//   exchanges them once more: the two sides change places as the two designs do;
// - an ordinary undo copy, which replaces the design they go with, lets them go;
// - they go with the exact undo copy they were kept with: an undo copy changed behind them
//   takes none of them back.

struct PagesToKeep {
    // File names directly in the data folder; those that do not exist are kept as missing, so
    // that undo takes away a file the command made.
    QStringList names;
    // The command empties the data folder of its pages: undo also takes away the pages made
    // after it, which go with the design that redo brings back.
    bool wholeDataFolder = false;
    // The command starts the program again: undo is offered at the next design start.
    bool undoAfterRestart = false;
};

enum class KeptPagesSide { Undo, Redo };

// The page files, text pages and shared text directly in the data folder: its "*.txt" and
// "*.ini" files, names matched without regard to case.
QStringList dataFolderPages();

// Copies the pages into a new keep, takes the undo copy of the working interface file and puts
// the new keep in place of the one before. Throws PlatformError when a page or the undo copy
// cannot be copied; the data folder and the pages kept before are then as they were.
void copyUndoCopyKeepingPages(const PagesToKeep& pages);

// The pages kept with an undo copy that a new ordinary undo copy replaces go to the desktop's
// trash, as do those of a keep that a new keep replaces; a keep without a page is removed.
void discardKeptPages();

// The fingerprint of the undo copy on disk, empty when there is none: what is kept with an undo
// copy knows it by this.
QByteArray undoCopyFingerprint();

// True for a plain file name that a list of pages may name: no folder part, no "." or "..".
bool isPlainPageName(const QString& name);

// The plain page names of the "names" list of a folder's manifest: a manifest changed by hand
// never reaches another folder.
QStringList plainPageNames(const QJsonValue& names);

// Removes a folder with everything in it; a link in its place is removed, never followed.
void removeFolderTree(const QString& folder);

// An empty folder of that path; what a failed command left there goes.
QString freshFolder(const QString& folder);

// Copies the named pages of the data folder that are there into a folder, flushed to the disk.
// Throws PlatformError when one cannot be copied.
void copyDataPagesInto(const QStringList& names, const QString& folder);

// The files of the undo state beside the user's own in a program folder (native paths): the keep,
// a keep being made and what a preview run leaves for the designer coming back. The undo copy
// itself is an interface file the user may load.
QStringList undoStateFiles(const QString& programFolder);

// True when pages are kept for that side: for undo with the undo copy as it is on disk, for redo
// since the last undo.
bool keptPagesGoWith(KeptPagesSide side);

// Exchanges the kept pages with those of the data folder; afterwards the kept pages go with
// side (undo: with the undo copy as it is on disk now). Throws PlatformError when a file cannot
// be moved; every file is then where it was.
void exchangeKeptPages(KeptPagesSide side);

// True, once, when the command that kept the pages asked for undo at the next design start and
// they still go with the undo copy.
bool takeUndoLeftForRestart();
