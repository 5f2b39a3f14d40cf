#pragma once

#include <QString>

#include <optional>

// The display-mode change on X11 through the xrandr tool.

// From the text of a plain `xrandr` query: the output whose mode is to change to width x height,
// that is the connected primary output (the first connected one when none is marked primary),
// provided it lists a mode named exactly "<width>x<height>". nullopt otherwise.
std::optional<QString> xrandrOutputForMode(const QString& query, int width, int height);

// Changes the display to width x height with xrandr. False, with nothing changed, when the
// desktop is not X11, xrandr is not installed or the screen has no such mode.
bool changeDisplayModeWithXrandr(int width, int height);
