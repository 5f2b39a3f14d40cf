#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QImageReader;

// Pictures of the formats Qt's image readers decode (PNG, GIF, icons and every format of an
// installed reader: WebP, TIFF, ...; picture_format.h), of those that readers of their own take
// (TGA, HEIC, AVIF, JPEG XL, JPEG 2000; library_pictures.h) and drawings (SVG, svg_picture.h),
// read from a file's bytes by the reader of the format given, never by one guessed from the
// content. A picture of one bit a pixel or of a palette comes in 32 bits, to be scaled as any
// other; an icon comes as its largest picture.
struct ReadPicture {
    QList<QImage> frames;  // one, or every frame of an animated GIF
    QList<int> delays;     // milliseconds, one per frame
    QSize naturalSize;     // a drawing's own size; the first frame's for any other picture
};

// Reads the file (stored, Windows-style or native path) as the format says. A drawing (SVG) is
// drawn at the size drawnSizeOf gives for its own size, or at its own size, within a bound of
// the longest side any screen shows; a picture whose library decodes at a smaller size (a
// JPEG 2000, a HEIF picture with a thumbnail) is decoded at least as large as drawnSizeOf says,
// its natural size kept. A missing file, a format no reader here takes, content of another
// format, a header claiming more than the bytes hold, a picture beyond the pixel bound ("太大")
// and a damaged picture throw PlatformError with a clear message.
ReadPicture readPictureOfFormat(const QString& path, const QByteArray& format,
                                const std::function<QSize(QSize natural)>& drawnSizeOf = {});

// True for the formats that are drawings, drawn at any size.
bool isDrawingFormat(const QByteArray& format);

// Lets Qt's readers take every picture within the program's pixel bound (picture_file_error.h).
void allowReadersThePixelBound();
// Throws the message of a picture beyond the bound when the reader's picture claims more pixels.
void refuseBeyondPixelBound(const QImageReader& reader, const QString& path, const QString& kind);

// A picture of one bit a pixel or of a palette in 32 bits, any other as it is: Qt's smooth
// scaling makes noise of a picture of one bit a pixel and scales one of a palette coarsely. Every
// picture the readers hand out (these and bitmaps) comes so, before anything scales it.
QImage inScalableFormat(const QImage& image);
