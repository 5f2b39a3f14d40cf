#pragma once

#include <QByteArray>
#include <QString>

// The desktop's trash laid out as file managers and "gio trash" keep it, so that the desktop's
// file manager lists what the program threw away and puts it back where it was: the user's own
// trash ($XDG_DATA_HOME/Trash) for a file on the disk that holds it, else the trash at the top
// of the file's own disk (".Trash/<uid>" where the administrator made one, ".Trash-<uid>"
// otherwise). Each file goes into "files/" with its record in "info/<name>.trashinfo": its
// original path, percent-encoded byte for byte (relative to the disk's top in a disk's own
// trash), and the local time of the deletion.

// Moves a file or folder (stored, Windows-style or native path) into the trash. False, and the
// file stays where it was, when no trash can take it (no trash on its disk that may be written,
// a file that cannot be moved).
bool moveToDesktopTrash(const QString& path);
// The same for a path in the file system's own bytes, which need not be UTF-8.
bool moveToDesktopTrash(const QByteArray& path);

// A record's Path value for a path's bytes: every byte but letters, digits, "-", ".", "_", "~"
// and "/" as "%" and two hexadecimal digits, as the desktop writes and reads it.
QByteArray trashInfoPath(const QByteArray& path);
