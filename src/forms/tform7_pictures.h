#pragma once

#include <QImage>

// The pictures of the control palette's window description: the icons of its picture items,
// the picture at its foot and the two pin glyphs. The icons and the foot picture have their own
// transparency; the pin glyphs are bitmaps whose bottom-left pixel is their see-through colour.
QImage paletteMainImagePicture();   // 58 x 58
QImage paletteSubImagePicture();    // 58 x 58
QImage paletteDecorationPicture();  // 48 x 48
QImage paletteFramePicture();       // 65 x 41
QImage paletteFootPicture();        // 80 x 69
QImage palettePinLyingPicture();    // 20 x 13
QImage palettePinUprightPicture();  // 13 x 13
