#pragma once

#include <QString>

// A picked file's full path as the design stores it: without its first RelativeCutLength
// characters (the base folder), in the stored form beginning with "\" ("\pic\a.jpg"). A CD
// album cuts nothing and keeps the whole path. The pickers hand it to the save-file helper
// TForm3::Button9Click as ScratchRelativePath.
QString cutToStoredPath(const QString& fullPath);
