#pragma once

#include "launcher/frame_pixels.h"

#include <cstddef>
#include <cstdint>

// PNG pictures for the launcher's frame, decoded with the library the viewer's reader uses, from
// the file's bytes. Only a picture whose pixels the viewer shows as they are: 8 bits a channel or
// fewer, without alpha or a transparent colour, and without an EXIF block (whose orientation the
// viewer applies).

// The size of such a PNG from the bytes that hold its head up to its picture data; empty for any
// other.
PixelSize pngFrameHead(const uint8_t* bytes, size_t size);

// Such a PNG decoded whole; the part from `x`, `y` of `width` x `height` (of a picture that is not
// interlaced, the rows down to the part's end are decoded and only the part is kept); the picture
// scaled to `fitted` (of one that is not interlaced, row by row, never held whole). Empty when the
// file holds another or does not decode.
FramePixels decodePngFrame(const uint8_t* bytes, size_t size);
FramePixels decodePngFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height);
FramePixels decodePngFrameFitted(const uint8_t* bytes, size_t size, PixelSize fitted);
