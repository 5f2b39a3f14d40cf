#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture decoded for a place on the screen, with the size the file holds.
struct ScaledPicture {
    QImage image;
    QSize naturalSize;

    // True when the image is smaller than the picture it stands for.
    bool reduced() const { return image.size() != naturalSize; }
};

// A JPEG file decoded at the largest reduction that still covers cover in both directions, so
// that a large photo shown on a screen decodes in a fraction of the time; an empty cover decodes
// at full size. A missing, unreadable or broken file throws PlatformError naming the file.
ScaledPicture readJpegToCover(const QString& path, QSize cover);
