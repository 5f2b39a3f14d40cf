#pragma once

#include "platform/controls/vcl_types.h"

#include <QList>
#include <QSize>
#include <QString>

class Form;
class Image;
class MenuItem;
class Shape;
class SpeedButton;

// What the about window and the system-settings window have in common as canvases of their own
// and as played windows: the one implementation of their mouse handling, placement, button
// commands, OK and drag works on this description of either.
struct AlbumWindowView {
    Form* window;
    QString formSection;     // "form15", "form14"
    QString designedWindow;  // the designer's Label1 while it is designed: "4", "5"
    QString borderTarget;    // the frame dialog's caption for its border: "Form15Shape", "Form14Shape"
    int settingsTab;         // its page in the window settings: 4, 5
    Image* picture;          // Image1
    Shape* border;           // Shape1
    Image* surface;          // Image2
    MenuItem* moveElements;  // the buttons' "移动"
    MenuItem* moveWindow;    // the surface's "移动"
    MenuItem* pictureItem;   // "加入图片"
    MenuItem* soundItem;     // "点击音效"
    MenuItem* handItem;      // "手形鼠标"
    MenuItem* flatItem;      // "透明"
    // The buttons' sections, in the order placement tests them.
    QStringList buttons;
    // The elements placement tests, in its order: the buttons, and on the about window its
    // titles first.
    QStringList placeable;
    QString okSection;  // the button that closes the window: "ok", "ok2"
};

AlbumWindowView settingsWindowView();
AlbumWindowView aboutWindowView();

// The button of one of the two windows by its section; nullptr for a name that is none.
SpeedButton* albumButton(const QString& section);

// The click sound of an element of the two windows: the base folder plus [section] "sound" is
// played on the main window's element player at once, without the sound gate; a missing file
// plays nothing.
void playAlbumClickSound(const QString& section);

// The designer's upkeep at every mouse move over an element of an album window or the sprite
// window: the palette and the docked designer start sliding out of sight, the designer's
// pop-out tool bars close.
void slideDesignerAway();
// The designer's part of it alone, as the moves over an album window's surface do it.
void slideDockedDesignerAway();
