#pragma once

#include <QString>

// What the desktop's media framework lacks, asked when a file did not play, so that the user is
// told why rather than only that it did not.

// Whether sound can be heard at all: a sound server with an output device, and the framework's
// element that the toolkit's player sends sound through.
bool desktopHasSoundOutput();

// The kind of a file (its media type, as the framework finds it from the file's first bytes and
// name) when the framework knows the kind but has no element that takes it: no decoder, parser or
// demultiplexer. Empty when it has one, or does not know the kind as one of sound or video.
QString kindWithoutDecoder(const QString& path);
