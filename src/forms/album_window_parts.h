#pragma once

#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

#include <QString>

#include <initializer_list>
#include <utility>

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
SpeedButton* describeAlbumWindowButton(QWidget* window, const QString& name, const QString& hint,
                                       const QString& caption);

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

// The mouse trio of an element of an album window, by its section, to the window's
// ElementMouseDown, ElementMouseMove and ElementMouseUp.
template <class Window>
void bindAlbumElementMouse(Window* window, ControlEvents& events, const QString& section)
{
    events.onMouseDown = [window, section](MouseButton b, ShiftState s, int x, int y) {
        window->ElementMouseDown(section, b, s, x, y);
    };
    events.onMouseMove = [window, section](ShiftState s, int x, int y) { window->ElementMouseMove(section, s, x, y); };
    events.onMouseUp = [window, section](MouseButton b, ShiftState s, int x, int y) {
        window->ElementMouseUp(section, b, s, x, y);
    };
}

// What both album windows bind alike, to the window's handlers of the same names: the keys, the
// surface's mouse trio and click, and the commands of the buttons' menu and of the surface's menu.
template <class Window>
void bindAlbumWindowCommands(Window* window)
{
    window->onKeyDown = [window](int& key, ShiftState s) { window->FormKeyDown(key, s); };
    Image* surface = window->Image2;
    surface->events.onMouseDown = [window](MouseButton b, ShiftState s, int x, int y) {
        window->Image2MouseDown(b, s, x, y);
    };
    surface->events.onMouseMove = [window](ShiftState s, int x, int y) { window->Image2MouseMove(s, x, y); };
    surface->events.onMouseUp = [window](MouseButton b, ShiftState s, int x, int y) {
        window->Image2MouseUp(b, s, x, y);
    };
    surface->events.onClick = [window] { window->Image2Click(); };

    window->N14->onClick = [window] { window->N14Click(); };
    window->N16->onClick = [window] { window->N16Click(); };
    window->N18->onClick = [window] { window->N18Click(); };
    window->N22->onClick = [window] { window->N22Click(); };
    window->N21->onClick = [window] { window->N21Click(); };
    window->N17->onClick = [window] { window->N17Click(); };
    window->N15->onClick = [window] { window->N15Click(); };
    window->N6->onClick = [window] { window->N6Click(); };
    window->N1->onClick = [window] { window->N1Click(); };
}

// The element of an album window whose section is the name given, without regard to case;
// nullptr for any other name.
template <class T>
T* albumElementOfSection(const QString& section, std::initializer_list<std::pair<const char*, T*>> elements)
{
    const QString s = section.toLower();
    for (const auto& [name, element] : elements) {
        if (s == QLatin1String(name))
            return element;
    }
    return nullptr;
}

// The menus' parts into the album window's members of the system's names: PopupMenu1 with N4,
// N14, N16, N18, N22, N21, N17 and N15; PopupMenu2 with N2, N6 and N1.
template <class Window>
void takeAlbumButtonMenu(Window* window, const AlbumButtonMenu& buttons)
{
    window->PopupMenu1 = buttons.menu;
    window->N4 = buttons.move;
    window->N14 = buttons.general;
    window->N16 = buttons.font;
    window->N18 = buttons.picture;
    window->N22 = buttons.sound;
    window->N21 = buttons.hand;
    window->N17 = buttons.flat;
    window->N15 = buttons.remove;
}

template <class Window>
void takeAlbumWindowMenu(Window* window, const AlbumWindowMenu& surface)
{
    window->PopupMenu2 = surface.menu;
    window->N2 = surface.move;
    window->N6 = surface.border;
    window->N1 = surface.settings;
}
