#pragma once

#include "platform/picture.h"

class Image;

// How a picture control lays out a picture loaded into it now, in the device pixels of its
// screen: what a picture is decoded for (Picture::loadToShow) so that it is drawn as sharp as
// the control shows it.
PictureLayout shownLayout(const Image& image);
