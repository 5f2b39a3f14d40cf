#pragma once

#include "platform/picture.h"

// The pictures the end window and the about window show until a design gives them one of its
// own, drawn here, as the windows' descriptions carry them, when first shown.
Picture defaultEndPicture();
Picture defaultAboutPicture();
