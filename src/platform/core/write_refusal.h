#pragma once

#include "platform/core/platform_error.h"

#include <QString>

// Writes the program refuses before anything reaches the disk: a file whose name is a symbolic
// link (the program never writes through one: the link and the file it points to stay as they
// were), and any file in the folder of a played album, which may stand on a disc or in a
// friend's shared folder. The message names the file.
class WriteRefused : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// The folder of the album being played: nothing is written in it or below it for the rest of the
// run. An empty folder lifts the rule (for tests).
void setUnwrittenFolder(const QString& folder);

// True for a path (native) in or below the folder of the album being played.
bool isInUnwrittenFolder(const QString& native);

// Throws WriteRefused when a write of that native path is refused.
void refuseUnsoundWrite(const QString& native);
