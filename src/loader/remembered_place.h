#pragma once

#include <QPoint>

class SettingsKey;

// The main window's place remembered at the last close of a played album ("Form3.left",
// "Form3.Top"), each falling back on its own to the given place. A remembered place that would
// leave part of the window off the screen (the screen is smaller than at that close, or the
// display mode of the album differs) is moved just far enough to bring the window back onto it,
// so that the borderless window and its close element can always be reached.
QPoint rememberedMainWindowPlace(const SettingsKey& key, QPoint fallback, int width, int height);
