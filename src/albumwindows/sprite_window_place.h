#pragma once

#include <QPoint>
#include <QString>

class IniFile;

// The sprite window's picture and place.

// Loads base folder + stored into the sprite window when that file exists, sizes the window to
// its picture and cuts it to the figure; false (and nothing changed) when there is no such file.
bool loadSpritePicture(const QString& stored);
// The window takes its picture's size and is cut to the figure again.
void fitSpriteToPicture();
// The placing sequence: the start offset of [move] becomes the window's offset from the main
// window, and the start picture is shown when its file exists.
void placeSpriteAtStart(const IniFile& ini);
// Moves the sprite window to the main window's top-left corner plus the current offset.
void moveSpriteToOffset();
// Where the sprite window stands. The desktop confirms each move a little later, so the window
// can still report a place it was moved away from since; a place this window was put at lately
// therefore counts as outdated and the newest one is taken. Any other place (a drag, a placing
// elsewhere) is where the window now stands.
QPoint spriteWindowPlace();
// Moves the sprite window, remembering the place for spriteWindowPlace().
void moveSpriteWindow(QPoint place);
// A new walk starts from wherever the window was placed, whatever places came before.
void forgetSpritePlaces();
