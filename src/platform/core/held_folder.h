#pragma once

#include "platform/core/file_ops.h"
#include "platform/core/folder_names.h"

#include <QString>
#include <QStringList>

#include <optional>

// A folder from a stranger may change while the program works in it: a folder swapped for a
// symbolic link between a check and the use of its path would send a read or a write anywhere.
// A held folder is opened once and every file below it is reached from that handle, one name at
// a time (openat), following no link: what a path reaches is what was checked.

// An open file descriptor, closed with its owner.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Where a path below a held folder leads.
struct HeldPlace {
    enum State {
        Found,        // the file is there (for reading: open), or may be written there
        Missing,      // the file, or a folder on the way, is not there
        ThroughLink,  // a folder on the way, or the file itself, is a symbolic link
        NotAFile,     // for reading: a folder, pipe, socket or device stands at the name
        TooLong,      // the path is longer than the desktop's paths may be, or a name than its names
        Failed        // a folder on the way could not be made or opened (error says why)
    };
    State state = Missing;
    FileHandle folder;  // the held folder of the file itself
    QByteArray name;    // the file's name in it, as on the disk
    QString shown;      // the path below the held folder, with "/", as a person reads it
    QString link;       // ThroughLink: the link's path below the held folder, as a person reads it
    int error = 0;      // Failed: the system's reason

    bool found() const { return state == Found; }
};

class HeldFolder {
public:
    // Opens the folder (a stored, Windows-style or native path); the path to it is taken as it
    // stands, links and all: it is the folder the user chose.
    explicit HeldFolder(const QString& path);

    QString path() const { return path_; }  // native

    // The names of a path relative to a folder, as the system stores it ("\DATA\pic\a.jpg"):
    // split at "\" and "/", empty names dropped. nullopt for a path that climbs ("..", ".") and
    // for one that names no file.
    static std::optional<QStringList> namesOf(const QString& relative);

    // Opens for reading the regular file that names leads to, each name found without regard to
    // case, through no link, without waiting (a pipe is no regular file): Found with the file open
    // in file, or why not.
    HeldPlace openFile(const QStringList& names, FileHandle& file);

    // The place to write the file that names leads to: each folder found without regard to case
    // and, when makeFolders, made where it is missing; the file's name as it exists with another
    // case, else as given. ThroughLink when a folder on the way or the file itself is a link.
    HeldPlace placeFor(const QStringList& names, bool makeFolders);

    // Copies an open regular file to a place placeFor found, through a temporary file in the
    // place's folder and a rename there, as copyFileAtomic does (its outcome, messages and bound;
    // sourceShown names the source in them). A target that is a link is replaced, never written
    // through.
    CopyOutcome copyInto(int sourceFd, const QString& sourceShown, const HeldPlace& place, Durability durability,
                         qint64 bound = kWholeFileBound);

    // The names, as on the disk, of everything but folders in the folder that names leads to
    // (files, and links and pipes, which a read then passes over), found as openFile finds its
    // folders. Empty when there is no such folder or a link leads to it.
    QList<QByteArray> fileNamesIn(const QStringList& names);

private:
    HeldPlace walk(const QStringList& names, bool makeFolders, bool forWriting);
    QString nativeOf(const HeldPlace& place) const;

    FileHandle root_;
    QString path_;
    FolderNames names_;
};

// Copies a file (a stored, Windows-style or native path, which may be a link: the caller chose
// it) into the folder held, at the path relative to it ("\lib\libQt6Core.so.6"), making the
// folders on the way, through no link in the held folder. Throws PlatformError with a message
// that names the file when it cannot.
void copyFileInto(const QString& source, HeldFolder& folder, const QString& relative,
                  Durability durability = Durability::FlushNow);
