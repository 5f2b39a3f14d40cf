#pragma once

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
// one, and a write that returned stays written. A file system that cannot flush (one that
// answers EINVAL or EROFS) is written all the same.
enum class Durability {
    FlushNow,   // both flushes, before the call returns
    FlushLater  // neither: the caller adds the file to a FlushBatch and flushes the batch
};

// Reads a whole file. Throws PlatformError with a clear message when it cannot be read.
QByteArray readFileBytes(const QString& path);

// Writes a whole file atomically. Throws PlatformError when it cannot be written; the old file,
// if any, is then left as it was.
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
    QString error;  // a clear message for Failed and SourceMissing

    bool ok() const { return result == Copied; }
};

// Copies a file byte for byte through a temporary file and a rename. A copy whose length is not
// the source's (the source changed while it was copied) never replaces the target: Failed.
CopyOutcome copyFileAtomic(const QString& from, const QString& to, Durability durability = Durability::FlushNow);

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

// True when a file of that name (no folder part) may be made in the folder: its name, in the
// file system's encoding, is no longer than the folder's file system allows.
bool fileNameFits(const QString& folder, const QString& name);

// A folder private to this process for scratch files, created on first use and removed at exit.
QString privateTempDir();
