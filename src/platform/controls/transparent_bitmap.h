#pragma once

#include <QImage>

// A bitmap with one colour made see-through wherever it occurs, as the system draws glyphs and
// transparent bitmaps. Alpha is not compared: a bitmap's colours are its red, green and blue.
QImage withTransparentColor(const QImage& image, QRgb key);
// The same with the colour of the bitmap's bottom-left pixel, the system's transparent colour.
QImage withTransparentCorner(const QImage& image);
