#pragma once

#include <QString>

// Paths as the system stores them begin with "\" and use backslashes, and name files without
// regard to case. nativePath turns such a path, or any Windows-style or native path, into the
// path of the file on this machine: backslashes become slashes and every component that exists
// with another case is replaced by the existing name ("\data\x.ini" finds DATA/x.ini). Components
// that do not exist are kept as given, so a file about to be created gets the name asked for.
// Every file access of the system goes through it.
QString nativePath(const QString& path);

// The way back: a native path (or a part of one) in the form the system stores, with backslashes.
// "/DATA/pic/1.jpg" -> "\DATA\pic\1.jpg".
QString storedForm(const QString& path);

// True when the file or folder named by a stored, Windows-style or native path exists.
bool pathExists(const QString& path);
bool fileExists(const QString& path);
bool directoryExists(const QString& path);
