#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture with the smooth gradients, fine texture and sharp edges of a photo, so that how it
// is decoded and scaled shows in its pixels as it would in a photo's.
QImage photoPicture(QSize size);

// How far two pictures of one size lie apart, over every colour channel of every pixel.
struct PictureDifference {
    double mean = 0;
    int largest = 0;
};
PictureDifference pictureDifference(const QImage& a, const QImage& b);

// A camera's picture file: the JPEG's bytes with an EXIF block right after the start marker,
// whose first directory holds the camera's maker ("Morphalux Camera", a tag that must be kept)
// and the orientation 1 .. 8, in the byte order asked for. A thumbnail given (a JPEG's bytes)
// follows in the second directory, as a camera keeps it.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian = false,
                               const QByteArray& thumbnail = {});

// The picture as a camera stores it with that orientation: the upright picture turned back, so
// that turning it as the orientation says stands it upright again. Written pixel by pixel from
// the orientations' meanings, apart from the program's own turning.
QImage storedForOrientation(const QImage& upright, int orientation);

// Four flat quarters (red top left, green top right, blue bottom left, yellow bottom right),
// whose colours show where each corner went, even through JPEG.
QImage quarteredPicture(QSize size);

// The check of a PNG chunk: CRC-32 of its type and data.
quint32 pngChunkCheck(const QByteArray& typeAndData);

// The bytes of a picture file of that format, as Qt writes it.
QByteArray pictureFileOf(const QImage& image, const char* format);

// A progressive JPEG of the picture whose last scan comes again that many times, as in a file
// made to keep a decoder busy: each scan makes the decoder go over the whole picture again.
QByteArray jpegWithScanRepeated(const QImage& image, int times);
