#pragma once

#include <QString>

class Shape;

// Fills the frame dialog for a window border ("Form3Shape", "Form14Shape", "Form15Shape"): its
// caption names the border, its fields show the border's look and bounds, and the fields of a
// frame's place are disabled, since a border has no place of its own and is never moved.
void fillFrameDialogForBorder(const QString& target, const Shape& border);
