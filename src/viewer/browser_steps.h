#pragma once

#include <QSize>
#include <QString>

// Small steps of the image browser that other windows of the viewer share.

// The folder of the browser's picture list as the browser keeps it: without a trailing
// separator, so that folder + "\" + entry is a path; a drive root becomes "X:" with its letter
// in upper case, and the file system's root becomes empty.
QString viewerFolderFor(const QString& folder);

// The left (or top) that centres an extent inside another, halves going to the even neighbour.
int centredIn(int outer, int inner);

// True in viewer mode: the program was started with a picture file.
bool viewerMode();

// The size a picture the browser shows is decoded for: the screen in best fit, where the
// picture is fitted into it; empty, the whole picture, at its own size.
QSize decodeCover(bool bestFit);
