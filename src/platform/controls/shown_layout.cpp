/*
 * Copies the image control's device-pixel box and its AutoSize, Stretch and Proportional settings
 * into a PictureLayout.
 */
#include "platform/controls/shown_layout.h"

#include "platform/controls/image.h"

PictureLayout shownLayout(const Image& image)
{
    PictureLayout layout;
    layout.box = deviceSizeOf(&image);
    layout.autoSize = image.autoSize();
    layout.stretch = image.stretch();
    layout.proportional = image.proportional();
    return layout;
}
