#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Renders a window (shown or hidden) to "<name>.png" in the folder named by the environment
// variable MORPHALUX_SCREENSHOTS (default: the build folder's "screenshots") and returns the
// file's path; empty when it cannot be written.
QString saveScreenshot(QWidget* window, const QString& name);

// The checks of a screenshot test: they look at the picture a person would see.

// The picture of a window as saveScreenshot renders it; it is written under name as well, to be
// looked at.
QImage takeScreenshot(QWidget* window, const QString& name);

// Where a control lies in the picture of a window that holds it.
QRect placeIn(const QWidget* window, const QWidget* control);

// How many pixels of an area stand out from the colour most of them have (by more than 32 in a
// channel, as the grey caption of a disabled control does): the ink of a caption or a glyph on
// its background.
int inkIn(const QImage& picture, const QRect& area);

// How many pixels of an area are alike to a colour.
int pixelsLike(const QImage& picture, const QRect& area, QRgb colour);

// Whether two colours are alike: each channel within the tolerance (pictures that were scaled
// or JPEG-coded are not exact).
bool alike(QRgb a, QRgb b, int tolerance = 24);

// The labels and buttons of a window, shown and with a caption, whose caption does not show in
// its picture: no ink in their place, or a place that leaves the window. Empty when every
// caption shows.
QStringList captionsNotShown(const QImage& picture, QWidget* window);

// The items of a menu, shown and with a caption, whose caption has no ink in the menu's picture.
QStringList menuItemsNotShown(const QImage& picture, QMenu* menu);
