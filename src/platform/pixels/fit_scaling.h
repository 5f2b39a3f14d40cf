#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Best fit without the toolkit: the size a picture takes in a box and the scaling of its pixels to
// that size. The launcher, which shows a viewer start's picture before the program has loaded,
// and the viewer, which then shows it, scale with this one code, so that the picture does not
// change when the one replaces the other. Integer arithmetic only: every build gives the same
// pixels.

// A width and a height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

// The largest size of the picture's proportions that fits the box: a picture wider than high
// takes the box's width, any other its height; when its other side then overflows, it takes that
// side instead. The picture's own size when it is empty.
PixelSize bestFitSize(PixelSize picture, PixelSize box);

// The fewest eighths (1 .. 8) of a JPEG's stored size at which its decoder's output (each side
// rounded up) still covers `target` in both directions; 8 when none does.
int jpegEighthsToCover(PixelSize stored, PixelSize target);

// 32-bit pixels, rows `stride` bytes apart; each of the four bytes of a pixel is scaled as a
// channel of its own (pixels with alpha are scaled premultiplied).
struct PixelRows {
    uint8_t* bytes = nullptr;
    PixelSize size;
    size_t stride = 0;
};

// Scales `from` into `to` (of any other size), smoothly: each side made smaller averages the
// pixels it covers, each side made larger is interpolated between the two nearest pixels.
void scalePixels(const PixelRows& from, const PixelRows& to);

// The same from a picture of size `from` whose rows `sourceRow` gives one at a time, in order, each
// asked for once at most (a row no output row takes is never asked for): a picture decoded row by
// row is scaled without being held whole. The row given must stay as it is until the next is
// asked for.
using SourceRow = std::function<const uint8_t*(int row)>;
void scalePixelRows(PixelSize from, const SourceRow& sourceRow, const PixelRows& to);
