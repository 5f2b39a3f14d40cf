#pragma once

#include <QString>

#include <functional>

class Image;

// Where a played album meets the same file again and again (a hover picture at every mouse move,
// a page picture at every page turn, a changing picture at every cycle), a file that cannot be
// used is reported once per run: its first failure shows the error box, later ones pass quietly,
// and the handler goes on as if the file were not there.

// Runs use, which reads the file at path. A failure of it is reported the first time in the run
// that this file fails, and swallowed. True when use succeeded.
bool useFileReportingOnce(const QString& path, const std::function<void()>& use);

// Loads a picture file into a picture control when the file exists; a missing file is passed over
// without a word. A file that exists but cannot be shown leaves the control as it was. True when
// the picture was loaded.
bool loadPictureReportingOnce(Image* image, const QString& path);
