#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// Pictures of the formats Qt's image readers decode (PNG, GIF, icons and every format of an
// installed reader: WebP, TIFF, ...; picture_format.h) and drawings (SVG, svg_picture.h), read
// from a file's bytes by the reader of the format given, never by one guessed from the content.
struct ReadPicture {
    QList<QImage> frames;  // one, or every frame of an animated GIF
    QList<int> delays;     // milliseconds, one per frame
    QSize naturalSize;     // a drawing's own size; the first frame's for any other picture
};

// Reads the file (stored, Windows-style or native path) as the format says. A drawing (SVG) is
// drawn at the size drawnSizeOf gives for its own size, or at its own size, within a bound of
// the longest side any screen shows. A missing file, a format no reader here takes, content of
// another format, a header claiming more than the bytes hold and a damaged picture throw
// PlatformError with a clear message.
ReadPicture readPictureOfFormat(const QString& path, const QByteArray& format,
                                const std::function<QSize(QSize natural)>& drawnSizeOf = {});

// True for the formats that are drawings, drawn at any size.
bool isDrawingFormat(const QByteArray& format);
