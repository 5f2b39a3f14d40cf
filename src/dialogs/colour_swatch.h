#pragma once

class Shape;

// The colour swatches of the property dialogs: a press runs the colour dialog from the swatch's
// own brush colour and takes the chosen colour back; a cancelled dialog leaves the swatch as it
// was. Nothing is written until the dialog's OK.
void pickSwatchColour(Shape* swatch);
