#pragma once

#include "platform/picture.h"

// The pictures of the control palette's window description: the icons of its picture items,
// the picture at its foot and the two pin glyphs. The icons and the foot picture have their own
// transparency; the pin glyphs are bitmaps whose bottom-left pixel is their see-through colour.
// Each is drawn when it first shows.
Picture paletteMainImagePicture();    // 58 x 58
Picture paletteSubImagePicture();     // 58 x 58
Picture paletteDecorationPicture();   // 48 x 48
Picture paletteFramePicture();        // 65 x 41
Picture paletteFootPicture();         // 80 x 69
Picture palettePinLyingPicture();     // 20 x 13
Picture palettePinUprightPicture();   // 13 x 13
