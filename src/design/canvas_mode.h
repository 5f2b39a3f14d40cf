#pragma once

#include "platform/controls/vcl_types.h"

#include <QString>

#include <initializer_list>

class Form;
class QWidget;

// How the canvas's handlers tell design mode from play mode: [sys] "keep" of the interface file,
// read through CanvasIni, exactly "true" plays the album, anything else designs it. The element
// handlers test the designer window instead (selection and drag only while it is shown), and the
// release writes positions only while the palette is shown.
bool canvasPlayMode();
bool canvasDesignMode();
bool designerShown();
bool paletteShown();

// The windows that a drag on a passive part of the main window moves in play mode: the main
// window itself while [form3] "cango" is true, and the windows that follow it, each while its
// own key is true: the sprite window [rimform] "go", the about window [form14] "wecango", the
// system-settings window [form15] "wecango". The keys are read afresh on every move.
enum class DragFollower { MainWindow, SpriteWindow, AboutWindow, SystemWindow };
// Whether the main window itself moves with the drag: by [form3] "cango", or always (the caption
// bar of a played album drags its window whatever "cango" says).
enum class MainWindowDrag { ByItsKey, Always };

// Moves the windows in the order given by the pointer's step from DragOrigin (x and y measured
// in the pressed control) while the left button is held. The followers move only when the main
// window moves too: a follower never runs off from a main window that stays where it is.
void dragFollowers(std::initializer_list<DragFollower> order, ShiftState shift, int x, int y,
                   MainWindowDrag main = MainWindowDrag::ByItsKey);
// Moves one window by the pointer's step from DragOrigin: Left first, then Top.
void dragWindowStep(Form* window, int x, int y);
// True while the left button is held during a move.
inline bool leftButtonHeld(ShiftState shift)
{
    return (shift & shift::Left) != 0;
}
