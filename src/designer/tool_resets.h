#pragma once

#include <QString>

// The defaults the designer's tools write when they add an element that its window has only
// once, each through CanvasIni and in the system's order, with the live component put into the
// same state. Caption, size and visibility of the live component are left to the placement;
// no reset writes "visible", "top" or "left", but where told.

// The button reset: no sound, cursor 0, glyph left of the caption ("ltems" 1), the element's
// caption (and the switches' second caption), its size, no picture, not flat, "宋体" 10 points
// in the window-text colour without styles; "htm" and "mail" get the default address in "line"
// after "sound". The button of the main window, the system-settings window or the about window.
void resetToolButton(const QString& section);

// The picture reset: size, the default picture and its hover picture (the changing picture has
// none), then the flags off, cursor 0, no sounds. The default picture is loaded from the program
// folder without an existence test: a missing one raises with the keys written so far. The home-
// page and e-mail pictures get their address in "line" after the size; the adjust-2 picture
// "seepic" alone starts with top and left 0 and writes "visible" "false" after the load.
void resetToolPicture(const QString& section);

// The title reset: sky blue, not transparent, no auto-size, no sound, cursor 0, the element's
// caption and size, "宋体" 10 points in the colour 0x80000020 without styles for the normal and
// the hover font. The home-page and e-mail titles get their address in "line" first; the about
// window's titles keep their hover font and line.
void resetToolTitle(const QString& section);

// The display elements' own defaults: the title bar "picforcaption", the text box "memo" (which
// alone writes top and left), the picture browser "picshell" and the sprite window "rimform"
// with its start picture.
void resetTitleBarTool(const QString& section);
void resetTextBoxTool(const QString& section);
void resetPictureBrowserTool(const QString& section);
void resetSpriteWindowTool(const QString& section);
