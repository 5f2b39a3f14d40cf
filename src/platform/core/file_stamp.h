#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// What a stat of a file says about its identity and last change. Two equal stamps mean the file
// was not replaced or written in between: a rename over it changes the inode, a write in place
// changes the size or the times (ctime cannot be set back by anyone).
struct FileStamp {
    enum State { Unknown, Missing, Present, Unreadable };
    State state = Unknown;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// Stamps a native path. Missing covers a missing file and a missing folder; Unreadable is a
// folder in place of the file or a stat that failed otherwise.
FileStamp stampOf(const QString& nativeFile);
FileStamp stampOf(const QByteArray& encodedNativeFile);  // a path already in the file system's encoding

// Reads a native file and stamps it from the open file, so the stamp belongs to the bytes read.
// A missing file gives Missing and no bytes; a file that cannot be read gives Unreadable and the
// reason in *error. Only a regular file is read, opened without waiting, and only when it holds
// no more than bound bytes: a pipe, a socket, a device or a file over the bound is unreadable,
// and so is a file for whose bytes there is no memory.
FileStamp readStamped(const QString& nativeFile, QByteArray* bytes, QString* error, qint64 bound);

// The path by which a file is known in the registries of shared documents: the native path
// with symbolic links and "." or ".." resolved as far as the folders exist.
QString canonicalFileKey(const QString& nativeFile);
// The same with the file's own name kept as it is: a symbolic link of that name stays a file of
// its own, which is never written through.
QString canonicalFolderKey(const QString& nativeFile);

// A clear reason for an errno value, for the messages of the file functions.
QString errnoReason(int error);

// Why a file of that kind (st_mode) is not read: a folder, or a pipe, socket or device.
QString kindReason(unsigned mode);
// Why a file over the bound is not read.
QString tooLargeReason(qint64 bound);
