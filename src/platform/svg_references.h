#pragma once

#include <QByteArray>
#include <QString>

// A drawing (SVG) from a stranger reads nothing but itself and the files in its own folder or
// below: never a pipe, device or socket, a file beyond a bound, a file elsewhere reached through
// a link or "..", nor anything from the network. The drawing library is handed the document
// alone, with no place to look up what it names, so it reads no file of its own; the pictures the
// document shows from its folder (an image, a filter's image) are read here, each through the
// guarded bounded read of a regular file, and written into the document as data. A drawing that a
// document shows so is taken in the same way, with its own pictures, within the first document's
// folder. Any other reference (another file's elements or styles, an included file, an entity of
// a file) stays out, and the library draws without it.

// All the files one drawing takes in, together.
inline constexpr qint64 kDrawingFilesBound = qint64(64) << 20;

struct SvgDocument {
    QByteArray text;
    // Written here with pictures taken in, and within every bound the library sets a stranger's
    // document (no text longer, no elements deeper, no document type): the library may read the
    // longer texts the pictures' data make.
    bool holdsPictures = false;
};

// The document of the file at nativeFile (its bytes, SVG text or gzip-packed SVG) with the
// pictures it shows from its folder written in; the bytes unchanged when it shows none, and when
// it is no document that can be read.
SvgDocument svgWithPicturesTakenIn(const QByteArray& document, const QString& nativeFile);

// The SVG text of gzip-packed bytes (an .svgz file), up to bound bytes; empty when they are no
// gzip data or unpack beyond the bound.
QByteArray unpackedSvgz(const QByteArray& bytes, qint64 bound);
