#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A JPEG picture the launcher can show as the program would, decoded whole: 32-bit pixels, blue
// first, the fourth byte unused.
struct SmallJpeg {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    bool empty() const { return pixels.empty(); }
};

// The JPEG file decoded, when the program would show it unchanged at its own size within a box
// of `maxWidth` x `maxHeight`: a regular file named .jpg or .jpeg, no larger than the box, of
// colour, grey or RGB pixels, decoded without a fault or a warning, and without an EXIF block
// (whose orientation could turn it) or a colour profile. Empty for anything else, which the
// program itself then shows; a pipe or a device is never read.
SmallJpeg readSmallJpeg(const std::string& path, int maxWidth, int maxHeight);
// The size of such a picture of any size, as far as the file's head tells (the decode can still
// fail), without its pixels; 0 x 0 for anything else.
SmallJpeg smallJpegHead(const std::string& path);
