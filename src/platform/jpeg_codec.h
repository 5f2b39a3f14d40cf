#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// JPEG through libjpeg-turbo, called directly so that callers can decode at a reduced scale.
// Every failure (not a JPEG, truncated, corrupt) throws PlatformError with a clear message;
// nothing here ever crashes on bad input. A file whose header claims more pixels than its bytes
// can hold is refused as incomplete before anything is allocated for it.
//
// Pictures come out upright, as their EXIF orientation says (picture_orientation.h): sizes,
// parts and pixels are those of the upright picture.

// The size the header gives, upright, without decoding; an invalid QSize when it cannot be read.
QSize jpegImageSize(const QByteArray& data);

// Decodes at 1/scaleDenominator of the full size; scaleDenominator is 1, 2, 4 or 8. A file cut
// short is refused, unless truncated is given: then it decodes the rows the file holds, the rest
// grey as other viewers show it, and *truncated says whether the file was cut short.
QImage decodeJpeg(const QByteArray& data, int scaleDenominator = 1, bool* truncated = nullptr);
// The picture decoded whole, upright and turned by `quarterTurns` quarter turns clockwise, a few
// rows at a time straight into their turned places: the turned picture is never held beside the
// unturned one. A file cut short is refused.
QImage decodeJpegTurned(const QByteArray& data, int quarterTurns);
// Decodes at eighths/8 of the full size (1 .. 8), each side rounded up; truncated as above.
QImage decodeJpegEighths(const QByteArray& data, int eighths, bool* truncated = nullptr);
QImage decodeJpegFile(const QString& path, int scaleDenominator = 1);
// Decodes the bytes read from a file; failures name the file as decodeJpegFile's do.
QImage decodeJpegFileBytes(const QString& path, const QByteArray& data, int scaleDenominator = 1);

// The thumbnail a camera keeps in the file's EXIF block, upright, when it covers target in both
// directions and has the picture's own shape; a null image otherwise (no thumbnail, too small,
// another shape, damaged). A photo shown as small as its thumbnail costs no decode of its own.
QImage decodeJpegThumbnailToCover(const QByteArray& data, QSize target);

// A part of a picture at full size, for a first look at a large picture of which only that part
// shows: the decoder reads only the rows it needs and converts only the columns of the part
// (widened to its block boundaries).
struct JpegArea {
    QImage image;
    QRect area;  // the part of the picture the image holds
};
// A file cut short is refused or decoded as decodeJpeg says.
JpegArea decodeJpegArea(const QByteArray& data, const QRect& wanted, bool* truncated = nullptr);

// Decodes a file at the largest reduction that still covers target (see jpegScaleToCover), for
// pictures shown smaller than their size; an empty target decodes at full size.
QImage decodeJpegFileToCover(const QString& path, QSize target);

// The largest reduction (8, 4, 2 or 1) whose result still covers target in both directions.
int jpegScaleToCover(QSize fullSize, QSize target);
// The fewest eighths (1 .. 8) of the full size whose result still covers target in both
// directions; 8 when none does.
int jpegEighthsToCover(QSize fullSize, QSize target);

// Encodes as baseline JPEG with the given quality (1 .. 100).
QByteArray encodeJpeg(const QImage& image, int quality = 90);
