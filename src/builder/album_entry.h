#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry beside an album's player, so that a double click in a file manager plays the
// album. It starts the player that stands beside the entry, wherever the album folder was copied
// or moved, on a desktop that tells an entry its own place ("%k"); on one that does not, it starts
// the player in the folder where the album was built. The player is started in its album folder
// by its file name, the album's name (playerFileName).
QByteArray albumDesktopEntry(const QString& albumName, const QString& playerFile, const QString& albumFolder);

// The album's readme beside its player, for the friend the album is given to: how to start it
// where the desktop does not start the entry, and that the folder travels whole.
QString albumReadmeFileName();
QByteArray albumReadme(const QString& albumName, const QString& playerFile, const QString& entryFile);
