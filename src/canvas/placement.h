#pragma once

#include "platform/controls/vcl_types.h"

#include <QString>

// Placing the element kind armed in the palette at a click on the main window (x, y in the
// window's client area): the kinds placed when the button goes down, and those placed when it
// comes up together with the end of the placement (the design surface, the border and the
// background go back behind every element and the palette is disarmed). A right click disarms
// instead. Design mode only; the callers test it.
void placeArmedAtPress(MouseButton button, int x, int y);
void placeArmedAtRelease(MouseButton button, int x, int y);

// The palette with nothing armed: "clear" at a right press, empty at the release; both button
// items show their plain captions again.
void disarmPalette(const QString& armedText);
