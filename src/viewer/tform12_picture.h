#pragma once

#include "platform/picture.h"

// The about box's picture (465 x 349), drawn in the splash's style when first shown: the
// product's title on the night-blue ground, album pages, and the maker's plate on a light foot.
// The version label's place (7, 211) and the OK button's place (365, 318) on the picture stay
// light and empty.
Picture aboutBoxPicture();
