#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture of a format that Qt's image readers take (PNG, GIF, icons, WebP, TIFF, SVG, ...), by
// the format the file's bytes show, else the one its name gives. A drawing (SVG) is drawn at the
// size it shows at: fitted into fit when it is larger, at its own size otherwise. A format no
// reader here takes, and every failure of the reader, throw PlatformError.
struct OtherPicture {
    QImage image;
    QSize naturalSize;  // a drawing's own size; the image's for any other picture
};
OtherPicture loadOtherPicture(const QString& path, QSize fit);
