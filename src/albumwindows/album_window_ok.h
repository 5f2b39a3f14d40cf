#pragma once

#include <QString>

class Form;
struct AlbumWindowView;

// The OK button of the about and system-settings windows: its click sound; the main window and
// the sprite window usable again unless the window is active together with the main window
// ([form14]/[form15] "checked"); in a played album the file of its "line", when there is one,
// opened with the desktop, and the window hidden. In design mode the window stays.
void albumWindowOk(Form* window, const QString& section, const QString& formSection);

// The close of the about or system-settings window, however the user closes it: the main window
// and the sprite window, which its opener disabled, usable again unless the window is active
// together with the main window. The key is read from the interface file the opener read it from.
void albumWindowClosed(const QString& formSection);

// A played window without a shown OK button (a window left undesigned) would keep the album
// waiting for good: Escape and a click on its background close it instead, as the desktop's
// close does. A press that dragged the window is no click.
void albumWindowKeyDown(const AlbumWindowView& view, int key);
void albumWindowSurfaceClick(const AlbumWindowView& view);
