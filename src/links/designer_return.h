#pragma once

// A dialog's close gives the designer back its window: a designer pulled down to its docked top
// of -5 is moved up out of sight to -63 first, to slide down again when the pointer asks.
void raiseDockedDesigner();
