#pragma once

#include "model/button_section.h"
#include "model/image_section.h"
#include "model/title_section.h"

#include <QString>

class Image;
class IniFile;
class Label;
class SpeedButton;

// The default keys of the palette's adds and of the tools' resets, written through the INI
// object given and in the system's order (the order is part of the file), with the live
// component put into the state the keys describe. Keys the defaults leave empty ("line", the
// switches' "caption2", the hover picture) are not written.

// Glyph and cursor cleared, "sound", "line", "cursor", "ltems" with the glyph left of the
// caption, "caption", "caption2", the size, "picture", "flat", the font keys; then the button
// is made not flat and takes the font read back from the file, without styles.
void writeButtonDefaults(IniFile& ini, const QString& section, SpeedButton* button, const ButtonSection& defaults);

// Cursor cleared, "line", "color", "transparent", "autosize", "sound", "cursor", "caption", the
// size, the font keys and, with withHoverFont, the hover font's ("...2"); then the title takes
// the font read back from the file, without styles.
void writeTitleDefaults(IniFile& ini, const QString& section, Label* title, const TitleSection& defaults,
                        bool withHoverFont);

// The default picture loaded first (a missing one ends the command before anything is written);
// then the size, "line", "picture", "picture2", the picture shown, the flags, "cursor",
// the sounds and "proportional"; then the image is neither proportional, auto-sized nor
// transparent, has the default cursor and the default size. The adjust-2 picture "seepic" alone
// starts with top and left 0 and writes "visible" "false" after the load, so that it is
// unplaced again.
void writePictureDefaults(IniFile& ini, const QString& section, Image* image, const ImageSection& defaults);
