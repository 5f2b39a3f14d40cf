#pragma once

#include "model/frame_section.h"

class Shape;

// A frame section as it shows on its shape: the frames of the main window and the window
// borders take it alike. "lcolor" is the brush colour, "wcolor" the pen colour and "size" the pen
// width (a negative width leaves the pen as it was); "Shape", "mode" and "style" are rows of the
// frame dialog's figure, pen-mode and brush-style lists, and a number that is no row leaves that
// property as it was.
void applyFrameLook(Shape* shape, const FrameSection& section);

// A frame's placement in the main window's client area by its "align" row; a number that is no
// row leaves the placement.
void applyFrameAlign(Shape* frame, int row);
