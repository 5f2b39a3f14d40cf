#pragma once

class Form;
class Image;

// An album window sized "自动适应" (the end window, the start-up window with a picture) takes
// its picture's size and stands in the middle of the screen. A picture larger than the screen
// is first scaled down, keeping its proportions, to the largest size the screen holds, so that
// the window never reaches off the screen. A picture that fits stays as it is.
void fitPictureToScreen(Image* image);

// Such a window: the picture fitted, the window as large as its picture and centred on the screen.
void sizeWindowToPicture(Form* window, Image* picture);
