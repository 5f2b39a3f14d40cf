#include "platform/bitmap_size.h"

#include <QtMath>

bool bitmapClaimFits(QSize claimed, qint64 fileSize)
{
    // A height below zero is a picture stored top row first; it claims as many pixels.
    return qint64(qAbs(claimed.width())) * qAbs(claimed.height()) <= qMax<qint64>(fileSize, 0) * 256;
}
