#pragma once

#include "platform/core/bounded_read.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// File operations of the system. Every path argument may be stored, Windows-style or native
// (see stored_path.h). Nothing here ever leaves a half-written file behind: writes and copies go
// to a temporary file beside the target, which is then renamed over it.
//
// Durability: the new file is flushed to the disk before the rename and its folder after it, so
// that after a power cut the target is the old file or the new one, never an empty or partial
// one, and a write that returned stays written; a failure of either flush is the write's. A file
// system that cannot flush (one that answers EINVAL or EROFS) is written all the same.
//
// A temporary file that a crash left behind is removed by the next write of its target, or by
// removeTemporariesLeftBehind.
enum class Durability {
    FlushNow,   // both flushes, before the call returns
    FlushLater  // neither: the caller adds the file to a FlushBatch and flushes the batch
};

// Reads a whole file, a regular file of at most the bound of bounded_read.h for files read whole.
// Throws PlatformError with a clear message when it cannot be read.
QByteArray readFileBytes(const QString& path);

// Writes a whole file atomically. Throws PlatformError when it cannot be written; the old file,
// if any, is then left as it was. A name that is a symbolic link is not written (WriteRefused of
// write_refusal.h); neither is a file in the folder of a played album.
void writeFileAtomic(const QString& path, const QByteArray& bytes);

struct CopyOutcome {
    enum Result {
        Copied,         // the target now holds the source's bytes
        SameFile,       // source and target are one file: nothing was done
        SourceMissing,  // the source does not exist or cannot be read
        Failed          // the target could not be written; it is left as it was
    };
    Result result = Failed;
    qint64 sourceSize = -1;
    qint64 copiedSize = -1;
    QString error;        // a clear message for Failed and SourceMissing
    int errorNumber = 0;  // the system's reason a target could not be written; 0 for a copy that
                          // came out shorter or longer than its source

    bool ok() const { return result == Copied; }
};

// Copies a file byte for byte through a temporary file and a rename. A copy whose length is not
// the source's (the source changed while it was copied) never replaces the target: Failed. A
// source that is no regular file, or holds more than bound bytes (before the copy or by the time
// the copy has read one byte past the bound), is SourceMissing, with the message of an unreadable
// file; no more than bound bytes are ever written. A target refused as writeFileAtomic refuses one
// is Failed.
CopyOutcome copyFileAtomic(const QString& from, const QString& to, Durability durability = Durability::FlushNow,
                           qint64 bound = kWholeFileBound);

// The files and folders that a run of many writes made with FlushLater, flushed together at the
// end of the run: it waits for the disk once instead of twice per file.
class FlushBatch {
public:
    // A file or folder the run made or replaced (stored, Windows-style or native path).
    void add(const QString& path);
    // Flushes the file systems that hold the paths added, files and folders with all their
    // entries, and empties the batch. False when the disk failed.
    bool flush();
    bool isEmpty() const { return paths_.isEmpty(); }

private:
    QStringList paths_;
};

// Deletes a file; true when it is gone afterwards.
bool removeFile(const QString& path);

// The size of a file in bytes, or -1 when it does not exist.
qint64 fileSize(const QString& path);

// For tests: called after every flush to the disk with the native path of the file or folder
// flushed; an empty function ends the observation.
void setFlushObserver(std::function<void(const QString& flushed)> observer);

// For tests: asked before the bytes of a file are written, with the native path of the file
// (the target, not its temporary file), and before a file or folder is flushed, with the path
// flushed. An errno other than 0 makes that step fail as the disk would fail it: ENOSPC is a
// full disk. An empty function ends the faults.
void setDiskFault(std::function<int(const QString& native)> fault);

// Removes the temporary files of this layer's writes that crashes left behind in a folder
// (stored, Windows-style or native path). A temporary file whose write is still going on stays.
void removeTemporariesLeftBehind(const QString& folder);

// True when a file of that name (no folder part) may be made in the folder: its name, in the
// file system's encoding, is no longer than the folder's file system allows.
bool fileNameFits(const QString& folder, const QString& name);

// A folder private to this process for scratch files, created on first use and removed at exit.
QString privateTempDir();
