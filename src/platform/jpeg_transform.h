#pragma once

#include <QByteArray>

#include <optional>

// Turning JPEG files without decoding them: libjpeg-turbo's lossless transform moves the coded
// blocks as they are, so not one pixel changes and the file keeps its quality however often it
// is turned.

// A JPEG file's bytes with its picture stood upright by its EXIF orientation and then turned by
// quarterTurns quarter turns clockwise. Every other marker (the EXIF block, a colour profile,
// comments) is kept, the EXIF orientation set upright. nullopt when the file cannot be turned
// losslessly: a picture whose size is not whole blocks at an edge the turn moves, or bytes that
// are no JPEG.
std::optional<QByteArray> turnJpegLosslessly(const QByteArray& jpeg, int quarterTurns);

// A JPEG file encoded anew from a picture of another JPEG file, with that file's EXIF block
// (its orientation set upright, as the picture already is) after its own first segment.
QByteArray withExifBlockOf(const QByteArray& encoded, const QByteArray& source);
