#pragma once

#include <QString>
#include <QStringList>

class FlushBatch;
class IniFile;
class TForm33;
class Timer;

// What the parts of the album builder share.

// True when no timer of the progress window but owner is enabled: only then may a tick hand
// its file to the copier.
bool othersIdle(const TForm33& window, const Timer* owner);

// Sets the visible gauge from the work done, in whole percent.
void updateGauge(TForm33& window);

// The steps of a tick that name files of an interface file, 1 to 374: element pictures and
// sounds, window pictures, furniture, attachments and lists. A skin walk runs them on the skin's
// file; its list steps then leave the skin's code in Label3.
void runInterfaceSteps(TForm33& window, bool skinWalk);

// The master's steps of the page files of the main elements, 2756 to 2763.
void runPageFileSteps(TForm33& window);

// What the run wrote, flushed to the disk at its end, or when the user stops it.
FlushBatch& runWrites();

// Puts the designer's windows back after Finish, from the output dialog's close and the
// progress window's.
void giveDesignerItsWindowsBack();

// The file name of the album's player: the album's name, a program of this desktop.
QString playerFileName(const QString& albumName);
// The file name of the desktop entry beside the player that starts it.
QString desktopEntryFileName(const QString& albumName);

// The native path in the album folder of a file the run names by its path relative to the
// program folder, for the run to write. The run never writes through a symbolic link, so that
// nothing it writes lands outside the album folder: a link on the way (a folder or the file
// itself) throws PlatformError with a message that names it.
QString albumPath(const TForm33& window, const QString& relative);

// The data list: the names of the files of the program folder's "\data\" folder (no folders)
// that match the mask ("*.txt;*.ini"), in name order without regard to case. Each name is kept
// as the bytes the disk holds (file_name_bytes.h), so that the walk finds the very file again
// whatever the name's encoding, and a "\" in it stays part of the name.
QStringList dataFileNames(const QString& mask);
// Makes the data list of a run with the mask: the window's list and its hidden memo.
void makeDataList(TForm33& window, const QString& mask);

// A count of a design's file (pages of a page file, entries of a list), bounded by what the file
// holds: n pages or entries take n keys in the sections given; a count up to 1,000 is taken as
// it stands. A larger count (one of 2147483647 from a stranger's file) would keep the walk going
// for ever and overflow the gauge.
int boundedCount(const IniFile& ini, int count, const QStringList& sections);

// Whether the album's own interface file asks for a CD album.
int workingCdFlag();
