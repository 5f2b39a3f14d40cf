#pragma once

#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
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

// The buttons' popup menu of an album window, in menu order: "移动" (ticks itself), "一般设置",
// "名称转换" (the system-settings window's switches only; nullptr without it), "字体设置",
// "加入图片", "点击音效", "手形鼠标", "透明" (check items showing the button's state, ticked or
// unticked before their command runs) and "删除". It opens on a right click only once the
// window's activation in design mode switches it on.
struct AlbumButtonMenu {
    PopupMenu* menu;
    MenuItem* move;
    MenuItem* general;
    MenuItem* rename;
    MenuItem* font;
    MenuItem* picture;
    MenuItem* sound;
    MenuItem* hand;
    MenuItem* flat;
    MenuItem* remove;
};
AlbumButtonMenu describeAlbumButtonMenu(QWidget* window, bool withRename);

// The surface's popup menu of an album window: "移动" (ticks itself), "设置边框" and the window
// settings item with the caption given; off until the window's activation in design mode.
struct AlbumWindowMenu {
    PopupMenu* menu;
    MenuItem* move;
    MenuItem* border;
    MenuItem* settings;
};
AlbumWindowMenu describeAlbumWindowMenu(QWidget* window, const QString& settingsCaption);
