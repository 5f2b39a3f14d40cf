#pragma once

#include <QImage>

#include <array>

// The built-in pictures of the designer splash, by their number on the start-up window:
// 7 the 640 x 480 ground; 2 .. 6 the album pages shown over its right and bottom (drawn with a
// transparent ground); 8 the maker's plate; 9 .. 12 the four element kinds. A null image for
// any other number.
QImage splashPicture(int number);

// Where a splash picture stands relative to the top-left corner of Image7, and whether it is
// drawn transparent over it.
struct SplashPlace {
    int number;
    int left;
    int top;
    bool transparent;
};
const std::array<SplashPlace, 11>& splashPlaces();
