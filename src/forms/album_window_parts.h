#pragma once

#include "platform/controls/image.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

#include <QString>

class QWidget;

// The parts the about and system-settings windows share in their window descriptions, bottom
// to top: the background picture filling the window, the border frame (a blue three-pixel
// outline drawn in mask mode) and the transparent surface that catches the mouse on the window's
// background. Element buttons lie above them.
struct AlbumWindowBackground {
    Image* picture;
    Shape* border;
    Image* surface;
};
AlbumWindowBackground describeAlbumWindowBackground(QWidget* window);

// A button of an album window as its window description makes it: hidden, 80 x 40, "宋体" of
// height -13, with its hint and caption.
SpeedButton* describeAlbumWindowButton(QWidget* window, const QString& name, const QString& hint, const QString& caption);
