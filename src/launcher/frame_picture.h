#pragma once

#include "launcher/frame_pixels.h"
#include "platform/x11/x11_screen.h"

#include <string>

// The picture of a viewer start as the viewer shows it first, on a monitor of a given size: at its
// own size, centred (of a larger picture the part the monitor shows), or in best fit, scaled with
// the viewer's own scaling and centred. JPEG (turned upright as its EXIF orientation says), PNG
// and WebP, each only where the kind's reader here decodes the pixels the viewer shows; any other
// picture is the program's to show.

enum class FrameKind { Jpeg, Png, Webp };

struct FrameHead {
    FrameKind kind = FrameKind::Jpeg;
    PixelSize stored;
    int orientation = 1;

    bool empty() const { return stored.empty(); }
    PixelSize upright() const;
};

// What the file's head tells of such a picture, without its pixels: a regular file named as its
// bytes show it (.jpg or .jpeg, .png, .webp). Empty for anything else; a pipe or a device is never
// read.
FrameHead readFrameHead(const std::string& path);

// The frame: the pixels the monitor shows and where they lie on it. Empty when the picture does
// not decode plainly (the file changed since its head was read, it is damaged or cut short).
struct Frame {
    X11Area at;
    FramePixels pixels;
    bool empty() const { return pixels.empty(); }
};
Frame decodeFrame(const std::string& path, const FrameHead& head, PixelSize monitor, bool bestFit);
