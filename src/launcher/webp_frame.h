#pragma once

#include "launcher/frame_pixels.h"

#include <cstddef>
#include <cstdint>

// WebP pictures for the launcher's frame, decoded with the library the viewer's reader uses, from
// the file's bytes: only a still picture in the simple format, without alpha (the extended one
// carries alpha, animation, EXIF and colour profiles).

// The size of such a WebP from the bytes of its head; empty for any other.
PixelSize webpFrameHead(const uint8_t* bytes, size_t size);

// The picture, whole, or its part from `x`, `y` of `width` x `height`; empty when the file holds
// another or does not decode.
FramePixels decodeWebpFrame(const uint8_t* bytes, size_t size);
FramePixels decodeWebpFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height);
