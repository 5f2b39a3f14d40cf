/*
 * Creates the album windows' shared controls as children of the given window and returns them
 * unbound. The window stores them through takeAlbumButtonMenu and takeAlbumWindowMenu and wires
 * them with the bind templates. The three background layers are made picture, border, surface, so
 * each later sibling lies on top of the earlier ones.
 */
#include "forms/album_window_parts.h"

#include <QWidget>

AlbumWindowBackground describeAlbumWindowBackground(QWidget* window)
{
    AlbumWindowBackground parts;
    parts.picture = new Image(window);
    parts.picture->setObjectName(QStringLiteral("Image1"));
    parts.picture->setAlign(Align::Client);
    parts.picture->setCenter(true);

    parts.border = new Shape(window);
    parts.border->setObjectName(QStringLiteral("Shape1"));
    parts.border->setAlign(Align::Client);
    parts.border->setBrushStyle(Shape::Clear);
    parts.border->setPenColor(0xFF0000);  // blue
    parts.border->setPenWidth(3);
    parts.border->setPenMode(Shape::Mask);

    parts.surface = new Image(window);
    parts.surface->setObjectName(QStringLiteral("Image2"));
    parts.surface->setAlign(Align::Client);
    parts.surface->setCenter(true);
    // Transparent, so the picture and border below stay visible through the layer that takes the
    // mouse.
    parts.surface->setTransparent(true);
    return parts;
}

SpeedButton* describeAlbumWindowButton(QWidget* window, const QString& name, const QString& hint,
                                       const QString& caption)
{
    auto* button = new SpeedButton(window);
    button->setObjectName(name);
    button->setHint(hint);
    button->setCaption(caption);
    button->resize(80, 40);
    FontDef font;
    // A negative height gives the character height in pixels, as Windows font heights do; every
    // other field keeps FontDef's defaults.
    font.height = -13;
    button->setFont(font);
    button->hide();
    return button;
}

namespace {

MenuItem* checkItem(PopupMenu* menu, const QString& name, const QString& caption)
{
    MenuItem* item = menu->addItem(name, caption);
    // Auto-check flips the tick on each choice, so the handlers read checked() as the state
    // wanted.
    item->setAutoCheck(true);
    return item;
}

PopupMenu* namedMenu(QWidget* window, const QString& name)
{
    auto* menu = new PopupMenu(window);
    menu->setObjectName(name);
    // Auto-popup is off, so a right click opens nothing until the window turns it on.
    menu->setAutoPopup(false);
    return menu;
}

}  // namespace

AlbumButtonMenu describeAlbumButtonMenu(QWidget* window, bool withRename)
{
    AlbumButtonMenu m;
    m.menu = namedMenu(window, QStringLiteral("PopupMenu1"));
    m.move = checkItem(m.menu, QStringLiteral("N4"), QStringLiteral("移动"));
    m.general = m.menu->addItem(QStringLiteral("N14"), QStringLiteral("一般设置"));
    // takeAlbumButtonMenu does not copy rename, so a window that has this item takes N7 from the
    // struct itself.
    m.rename = withRename ? m.menu->addItem(QStringLiteral("N7"), QStringLiteral("名称转换")) : nullptr;
    m.font = m.menu->addItem(QStringLiteral("N16"), QStringLiteral("字体设置"));
    m.picture = checkItem(m.menu, QStringLiteral("N18"), QStringLiteral("加入图片"));
    m.sound = checkItem(m.menu, QStringLiteral("N22"), QStringLiteral("点击音效"));
    m.hand = checkItem(m.menu, QStringLiteral("N21"), QStringLiteral("手形鼠标"));
    m.flat = checkItem(m.menu, QStringLiteral("N17"), QStringLiteral("透明"));
    m.remove = m.menu->addItem(QStringLiteral("N15"), QStringLiteral("删除"));
    return m;
}

AlbumWindowMenu describeAlbumWindowMenu(QWidget* window, const QString& settingsCaption)
{
    AlbumWindowMenu m;
    m.menu = namedMenu(window, QStringLiteral("PopupMenu2"));
    m.move = checkItem(m.menu, QStringLiteral("N2"), QStringLiteral("移动"));
    m.border = m.menu->addItem(QStringLiteral("N6"), QStringLiteral("设置边框"));
    // Only this item's caption differs between the windows.
    m.settings = m.menu->addItem(QStringLiteral("N1"), settingsCaption);
    return m;
}
