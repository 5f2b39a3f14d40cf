#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

// The orientation a photo's EXIF block gives: how the stored pixels must be turned and mirrored
// to stand upright. Cameras and phones store pictures as the sensor saw them and say in the
// orientation tag which way is up; a phone photo taken upright is mostly stored on its side
// with orientation 6.
//
// The eight values, as EXIF numbers them (where stored row 0 and column 0 show up):
//   1 upright               2 mirrored left to right    3 turned half round   4 mirrored top to bottom
//   5 mirrored on the main diagonal   6 a quarter turn clockwise needed
//   7 mirrored on the other diagonal  8 a quarter turn anticlockwise needed

// The orientation of a JPEG file and where its value lies in the file's bytes. Only the first
// EXIF block before the picture data counts. Damaged, cut or hostile blocks (offsets beyond the
// block, an orientation of another type or value) read as upright, never beyond the bytes.
struct ExifOrientation {
    int value = 1;
    qsizetype offset = -1;  // of the 16-bit value in the bytes; -1 when the file has none
    bool bigEndian = false;
};
ExifOrientation jpegExifOrientation(const QByteArray& jpeg);
// That EXIF block as its whole segment, marker and length included; empty when there is none or
// the file ends inside it.
QByteArray jpegExifSegment(const QByteArray& jpeg);
// The same for a PNG file's EXIF chunk (before the picture data).
ExifOrientation pngExifOrientation(const QByteArray& png);

// The thumbnail a camera keeps in a JPEG file's EXIF block (a small JPEG of the picture as
// stored, mostly 160 x 120), as its own bytes; empty when there is none or it does not lie whole
// in the block.
QByteArray jpegExifThumbnail(const QByteArray& jpeg);

// The bytes with the orientation value set to 1 (upright); unchanged when they hold none.
QByteArray withUprightOrientation(QByteArray bytes, const ExifOrientation& orientation);

// An orientation as a mirror left to right, done first, and then quarter turns clockwise.
struct Turn {
    int quarterTurns = 0;  // 0 .. 3
    bool mirrored = false;
};
Turn turnOf(int orientation);

// The stored picture upright, pixel for pixel.
QImage uprightImage(const QImage& stored, int orientation);
// The upright size of a stored size.
QSize uprightSize(QSize stored, int orientation);
// The part of the stored picture (of the stored size) that a part of the upright one shows, and
// the way back.
QRect storedRect(const QRect& upright, QSize stored, int orientation);
QRect uprightRect(const QRect& storedPart, QSize stored, int orientation);
