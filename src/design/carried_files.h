#pragma once

#include "platform/core/file_ops.h"

#include <QList>
#include <QString>
#include <QStringList>

class HeldFolder;
struct HeldPlace;

// The files that travel with a saved design are copied between two held folders (held_folder.h),
// the program folder and the folder saved beside the interface file, whichever way they go: each
// read through no link from its folder and within the bound of its kind, each written through no
// link into the other. A file that cannot come (a link, a pipe or device, one over its bound) is
// left out and named, and the others come all the same.

struct DesignFileCopy {
    QStringList from;  // its names below the folder it comes from
    QStringList to;    // its names below the folder it goes to
    QString shown;     // how a person reads its path in a message
    qint64 bound = kWholeFileBound;
};

// The bound of a file of the design by its name: page files and interface files are settings,
// text pages text; pictures, sounds, songs and attachments take the bound of any other file.
qint64 boundOfDesignFile(const QString& name);

// What stands at a file's place in the folder it goes to.
enum class CarriedTarget {
    Absent,   // no file: it comes
    Same,     // a file with the same bytes: nothing needs to come
    Differs,  // a file with other bytes, which the carried one would replace
    LeftOut   // the file cannot come: named in the report
};

// Looks at where each file would go: the result's at(i) for files.at(i). Each file left out is
// named in *leftOut.
QList<CarriedTarget> lookAtTargets(HeldFolder& from, HeldFolder& to, const QList<DesignFileCopy>& files,
                                   QStringList* leftOut);

// Copies the files, making the folders on the way in to, for the batch to flush: the result's
// at(i) tells whether files.at(i) came. Each one that cannot come is named in *leftOut; the others
// come all the same.
QList<bool> carryFiles(HeldFolder& from, HeldFolder& to, const QList<DesignFileCopy>& files, FlushBatch& batch,
                       QStringList* leftOut);

// Why a file cannot be read from, or written to, a place a held folder found.
QString placeReason(const HeldPlace& place);

// The line of a report that names a file left out.
QString leftOutLine(const QString& shown, const QString& why);
