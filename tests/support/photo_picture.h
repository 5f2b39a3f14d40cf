#pragma once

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
