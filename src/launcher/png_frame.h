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

// The first `rows` rows of such a PNG (all of them when it is interlaced: each row takes from
// every pass), as wide as the picture; empty when the file holds another or does not decode.
FramePixels decodePngFrame(const uint8_t* bytes, size_t size, int rows);
