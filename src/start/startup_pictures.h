#pragma once

#include <QString>

class Image;
class TForm1;

// The pictures and the video of the start-up. A file that exists but cannot be shown is passed
// over and reported when the start-up has finished, so that the rest of the start-up (and the
// album) still comes up.

// Loads a picture file into an image; false when it cannot be decoded.
bool loadStartupPicture(Image* image, const QString& path);

// Plays the start-up video over the whole client area of the start-up window, on its video
// panel. A file the player cannot open leaves the panel hidden.
void playStartupVideo(TForm1* window, const QString& path);
