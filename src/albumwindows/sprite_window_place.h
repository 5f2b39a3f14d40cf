#pragma once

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
