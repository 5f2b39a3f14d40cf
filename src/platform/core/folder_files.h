#pragma once

#include <QString>
#include <QStringList>

// The files of a folder by their names as the disk holds them, whatever their encoding: every
// name here is as fileNameText (file_name_bytes.h) makes it, and every path may hold its escapes.

// The regular files directly in a folder (stored, Windows-style or native path), links to one
// included; hidden files, folders, pipes, sockets and devices left out. Unsorted.
QStringList regularFileNamesIn(const QString& folder);

// The folders directly in a folder, links to one included, hidden ones left out, sorted by name
// without regard to case.
QStringList folderNamesIn(const QString& folder);

// Renames a file or folder; both native paths, taken as spelled (a new name may differ from an
// existing one only in case). False, with errno set, when the file system refused.
bool renameFile(const QString& from, const QString& to);

// An absolute native path of an existing file as Qt's own file dialogs give it back: they read a
// name that is not UTF-8 lossily, each broken byte a U+FFFD. Each such name is taken back to the
// one name of its folder that reads so; a path that names a file as it stands, or one with a name
// that matches no name or several, is returned unchanged.
QString pathOnDisk(const QString& path);
