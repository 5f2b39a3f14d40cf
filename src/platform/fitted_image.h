#pragma once

#include <QImage>
#include <QSize>

// A picture scaled to the size best fit gives it, with the scaling the launcher shares
// (platform/pixels/fit_scaling.h), so that a viewer start's first frame and the viewer show the
// same pixels. A picture without alpha comes back as RGB32, one with alpha premultiplied; the
// picture itself when it already has that size.
QImage fittedImage(const QImage& image, QSize size);
