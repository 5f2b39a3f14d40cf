#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pixels/fit_scaling.h"

// A photo's EXIF orientation without the toolkit: where a JPEG file keeps its EXIF block, the
// orientation its TIFF body gives, and the stored pixels turned upright. The viewer and the
// launcher read it with this one code.

// Where the first EXIF block of a JPEG file lies: its segment from its marker on, and its body
// after the "Exif" heading, up to the segment's end or the file's. `start` is -1 when there is
// none before the picture data.
struct ExifSegmentAt {
    int64_t start = -1;
    int64_t body = 0;
    int64_t end = 0;
    bool whole = false;  // the file holds the segment to its end
};
ExifSegmentAt jpegExifSegmentAt(const uint8_t* bytes, size_t size);

// The orientation value (1 .. 8) and where its 16 bits lie in the bytes (-1 when the block has
// none). A damaged, cut or hostile block (offsets beyond it, an orientation of another type or
// value) reads as upright, never beyond the bytes from `start` to `end`.
struct ExifOrientationAt {
    int value = 1;
    int64_t offset = -1;
    bool bigEndian = false;
};
// From a TIFF block (the body of an EXIF block) between `start` and `end` of the bytes; only its
// first directory is read, so no chain of offsets can loop.
ExifOrientationAt tiffOrientationAt(const uint8_t* bytes, int64_t start, int64_t end);
// From a JPEG file's first EXIF block.
ExifOrientationAt jpegOrientationAt(const uint8_t* bytes, size_t size);

// The upright size of a stored size.
PixelSize uprightPixelSize(PixelSize stored, int orientation);
// 32-bit pixels, stored as `stored` holds them, turned upright into `upright` (of the upright size).
void uprightPixels(const PixelRows& stored, int orientation, const PixelRows& upright);
// The same for the stored rows from `firstRow` that `rows` holds, of a picture of size `stored`:
// a picture decoded a few rows at a time goes straight into its upright place.
void uprightRows(const PixelRows& rows, int firstRow, PixelSize stored, int orientation, const PixelRows& upright);

// The orientation that stands a picture of `orientation` upright and then turns it by
// `quarterTurns` quarter turns clockwise.
int turnedOrientation(int orientation, int quarterTurns);
