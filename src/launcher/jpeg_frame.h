#pragma once

#include "launcher/frame_pixels.h"

#include <cstddef>
#include <cstdint>

// JPEG pictures for the launcher's frame, decoded as the viewer decodes them (the same library
// with the same settings), from the file's bytes. Only a picture that decodes plainly is shown:
// the first warning (a file cut short or damaged) ends the decode, and so does a scan beyond the
// few that real pictures have (a progressive file of thousands of scans takes minutes), so that
// the program alone says what it makes of such a file.

// The stored size of a JPEG whose bytes hold at least its head, when its pixels are of colour,
// grey or RGB; empty otherwise.
PixelSize jpegFrameHead(const uint8_t* bytes, size_t size);

// The picture as stored, at eighths/8 of its size (1 .. 8, each side rounded up); empty when it
// does not decode plainly.
FramePixels decodeJpegFrame(const uint8_t* bytes, size_t size, int eighths);
// The part of the stored picture from `x`, `y` of `width` x `height`, at its own size: the decoder
// reads only the rows it needs and converts only the columns of the part.
FramePixels decodeJpegFramePart(const uint8_t* bytes, size_t size, int x, int y, int width, int height);
