#pragma once

#include <QByteArray>

// The EXIF block of a picture file (camera, date, place, orientation), carried into a JPEG file
// written from its picture.

// The block as a JPEG segment (marker, length, "Exif" heading, block): a JPEG's own segment, a
// PNG's eXIf chunk or a WebP's EXIF chunk. Empty when the file has none, when it ends inside
// it, or when the block is too long for one segment.
QByteArray exifSegmentOf(const QByteArray& pictureBytes);

// A JPEG file's bytes with such a segment after the encoder's first segment, its orientation
// set upright, as the picture written from an upright picture is. Unchanged for an empty
// segment or bytes that are no JPEG.
QByteArray withExifSegment(const QByteArray& jpeg, const QByteArray& segment);
