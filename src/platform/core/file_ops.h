#pragma once

#include <QByteArray>
#include <QString>

// File operations of the system. Every path argument may be stored, Windows-style or native
// (see stored_path.h). Nothing here ever leaves a half-written file behind: writes and copies go
// to a temporary file beside the target, which is then renamed over it.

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

// Copies a file byte for byte through a temporary file and a rename.
CopyOutcome copyFileAtomic(const QString& from, const QString& to);

// Deletes a file; true when it is gone afterwards.
bool removeFile(const QString& path);

// The size of a file in bytes, or -1 when it does not exist.
qint64 fileSize(const QString& path);

// True when a file of that name (no folder part) may be made in the folder: its name, in the
// file system's encoding, is no longer than the folder's file system allows.
bool fileNameFits(const QString& folder, const QString& name);

// A folder private to this process for scratch files, created on first use and removed at exit.
QString privateTempDir();
