#pragma once

#include "platform/controls/vcl_types.h"

#include <QString>

struct AlbumWindowView;
class MenuItem;
class QWidget;

// The mouse on an album window's surface: the press places the armed element in design mode,
// a move drags the window (in play mode by [formN] "cango" and "wecango", in design mode under
// the surface's "移动") and puts every hover look of the main window back, the release draws
// the focus frame round the surface in design mode.
void albumSurfaceMouseDown(const AlbumWindowView& view, MouseButton button, int x, int y);
void albumSurfaceMouseMove(const AlbumWindowView& view, ShiftState shift, int x, int y);
void albumSurfaceMouseUp(const AlbumWindowView& view);
// True when the window moved since the last press on its surface: the press began a drag.
bool albumWindowMovedSincePress(const AlbumWindowView& view);

// The mouse on an element of an album window. The press keeps the press point; the move, while
// the designer is shown, drags the element under its menu's "移动" and makes it the current
// element (the caller then ticks its menu's items); the release, while the designer is shown,
// stores its place (after the undo copy when "移动" is ticked) and draws the focus frame.
void albumElementMouseDown(int x, int y);
// True when the move belongs to the designer, which is shown.
bool albumElementMouseMove(const QString& section, QWidget* control, const MenuItem* moving, ShiftState shift, int x,
                           int y);
void albumElementMouseUp(const QString& section, QWidget* control, const MenuItem* moving);
