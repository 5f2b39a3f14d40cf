#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

struct PictureLayout;

// A picture decoded for a place on the screen, with the size the file holds.
struct ScaledPicture {
    QImage image;
    QSize naturalSize;
    // The part of the picture the image holds at the picture's own scale, when only the part a
    // window shows was decoded; null when the image holds the whole picture.
    QRect part;
    // The file ends before the picture does: the image holds what the file has, the rest grey.
    bool incomplete = false;

    // True when the image is not the whole picture at its own size: smaller, or a part of it.
    bool reduced() const { return image.size() != naturalSize; }
};

// A JPEG file decoded at the largest reduction that still covers cover in both directions, so
// that a large photo shown on a screen decodes in a fraction of the time; an empty cover decodes
// at full size. A file cut short gives what it holds (incomplete); a missing, unreadable or
// broken file throws PlatformError naming the file.
ScaledPicture readJpegToCover(const QString& path, QSize cover);

// How best fit lays a picture out in a box: scaled, up or down, to the largest size that fits
// the box with its proportions kept, and centred.
PictureLayout bestFitLayout(QSize box);
// A picture decoded whole, scaled once to the size best fit gives it in the box (as the
// launcher's first frame scales it), so that it is drawn as it is.
QImage bestFitImage(const QImage& image, QSize naturalSize, QSize box);

// A JPEG file as best fit shows it in a box: the image is the picture at its fitted size, decoded
// at the fewest eighths of its own size that still cover that size and scaled to it, so that it
// is drawn as it is. An empty box decodes it whole. Fails as readJpegToCover does.
ScaledPicture readJpegFitted(const QString& path, QSize box);

// The part of a picture that a window shows of it at its own size, centred.
QRect centredPart(QSize picture, QSize window);

// A JPEG file at its own size, decoded only in the part a window of the given device size shows
// of it centred (the part is whole blocks of the decoder and a few pixels around, so it may be a
// little larger); the whole picture when the window shows all of it. Fails as readJpegToCover
// does.
ScaledPicture readJpegShownPart(const QString& path, QSize window);
