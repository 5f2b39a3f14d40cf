#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry beside an album's player, so that a double click in a file manager plays the
// album. It starts the player that stands beside the entry and has the entry's name less
// ".desktop", wherever the album folder was copied or moved: beside the entry the desktop names
// ("%k"), or, where the desktop names none, in the folder the entry was started from when that
// holds an entry of this album (a mark made anew for each entry). Never another album's player:
// failing both it says how to start the album and ends.
QByteArray albumDesktopEntry(const QString& albumName);

// The album's readme beside its player, for the friend the album is given to: how to start it
// where the desktop does not start the entry, and that the folder travels whole.
QString albumReadmeFileName();
QByteArray albumReadme(const QString& albumName, const QString& playerFile, const QString& entryFile);
