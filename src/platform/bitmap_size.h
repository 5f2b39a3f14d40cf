#pragma once

#include <QSize>
#include <QtGlobal>

// Whether a BMP file of this many bytes can hold a picture of the size its header claims. The
// header can claim any size, and the toolkit's reader then makes a picture that large out of data
// the file does not hold: a 27-byte file became 1536 x 12712 black pixels after seconds of work.
// No BMP holds more than 256 pixels per byte of its file, run-length coded ones included, so a
// larger claim is a damaged file.
bool bitmapClaimFits(QSize claimed, qint64 fileSize);
