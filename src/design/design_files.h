#pragma once

#include <QList>
#include <QStringList>

// The files below the program folder that the working design uses besides its interface file and
// the pages of the data folder: what a saved design carries, so that the album looks, plays and
// builds the same in another program folder. A file is used when a value of the design names it
// as the design stores paths ("\pic\photo1.jpg"): a value of the working interface file, of a page
// file of the data folder or of an interface file named so (a skin of the interface switch), and
// the attachment files the attachment elements play. Whole paths (a CD album's) name files
// outside the program folder, which stay where they are.

// Each file by its names below the program folder, as on the disk: regular files reached through
// no link, in the order first named, each once. What the design names through a link, or what is
// no regular file, is named in *leftOut ("“pic/a.jpg”：why"); a file that is not there is none.
QList<QStringList> filesTheDesignUses(QStringList* leftOut);

// True for the names, below the program folder, of a file that travels with a saved design: no
// hidden name, no page directly in the data folder (those travel as pages) and none of the
// program's own files, which every program folder has.
bool travelsWithDesign(const QStringList& names);
