#pragma once

#include <QString>

// Where a file really lies. A folder from a stranger may hold symbolic links that point
// anywhere: a file is inside a folder only by its real path, and a write into a folder that
// must stay inside it goes through no link at all.

// True when the file or folder that path names (stored, Windows-style or native) exists and its
// real path, every link followed, lies below the real path of folder.
bool liesInside(const QString& folder, const QString& path);

// The first symbolic link on the way down from folder to path: each component of path below
// folder, found as nativePath finds it (without regard to case), the last one included. Its
// native path, or empty when there is none. A path that does not lead down from folder (one
// that climbs with "..", or begins elsewhere) is returned itself, as a way out of the folder.
QString linkOnTheWay(const QString& folder, const QString& path);
