#pragma once

#include <QByteArray>
#include <QString>

// How much of a file of each kind the program reads. A file from a design, an album or the user
// is opened without waiting and read only when it is a regular file (a pipe could keep the
// program waiting for ever, a device feed it without end) holding no more than its kind's bound;
// any other is unreadable, with the message of an unreadable file.
inline constexpr qint64 kSettingsFileBound = qint64(16) << 20;  // INI files, the registry file
inline constexpr qint64 kTextFileBound = qint64(64) << 20;      // text pages, lyrics, web pages
inline constexpr qint64 kWholeFileBound = qint64(1) << 30;      // pictures, attachments, any other

// Reads a whole file (stored, Windows-style or native path) of at most bound bytes. Throws
// PlatformError with a clear message when it cannot be read.
QByteArray readFileBytes(const QString& path, qint64 bound);

// The first count bytes of a regular file, fewer when it is shorter; empty when the path names
// no regular file or it cannot be read.
QByteArray readFileHead(const QString& path, qint64 count);

// True when the path names a regular file, links followed: no folder, pipe, socket or device.
bool isRegularFile(const QString& path);
