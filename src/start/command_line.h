#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program before any window: its help, its version, or a start
// (the designer or an album without an argument, the viewer with a picture).
enum class CommandLineRequest { Start, Help, Version };

// arguments: the command line without the program's own name.
CommandLineRequest commandLineRequest(const QStringList& arguments);

QString commandLineHelp();
QString commandLineVersion();

// The exit codes the command line gives besides 0.
inline constexpr int kExitPictureNotFound = 2;

// What the error output says of a viewer start whose picture cannot be found (the toolkit's own
// options already taken off the arguments), empty when there is no such argument or the file is
// there. The viewer still starts on the picture's folder.
QString missingPictureLine(const QStringList& arguments);

// The one line the error output gets when the toolkit finds no display to start on.
QString noDisplayLine(const QString& display, const QString& waylandDisplay);
