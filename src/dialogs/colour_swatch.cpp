/*
 * Runs the colour picker for a swatch and keeps only a confirmed colour.
 */
#include "dialogs/colour_swatch.h"

#include "platform/controls/shape.h"
#include "platform/services.h"

void pickSwatchColour(Shape* swatch)
{
    if (const std::optional<int> colour = services().pickColor(swatch->brushColor()))
        swatch->setBrushColor(*colour);
}
