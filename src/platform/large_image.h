#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// A new image of the given size and format. A large one (a decoded photo of 48 MB) takes memory
// the kernel may back with huge pages: its first writes then cost a few page faults instead of
// one for every 4 KB, which costs more than decoding the photo. A null image when there is no
// memory for it.
QImage newLargeImage(QSize size, QImage::Format format);

// The part of an image inside rect (which must lie in it), sharing the image's memory: no copy
// is made until either is changed.
QImage sharedPart(const QImage& image, const QRect& rect);
