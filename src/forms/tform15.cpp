/*
 * Builds the borderless "系统设置窗体" window from shared album-window parts: a background whose picture
 * starts hidden, a border and mouse surface, and six buttons (four switches, an attachment button
 * and OK). The constructor builds the button menu with its rename item and the window menu, then
 * binds each button's click and gives every button the shared menu. Each button's mouse events are
 * routed under its section name. elementButton maps those section names back to the buttons.
 */
#include "forms/tform15.h"

#include "forms/album_window_parts.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Form(QStringLiteral("Form15"), QStringLiteral("系统设置窗体"))
{
    setBorderStyle(BorderNone);
    resize(487, 349);

    const AlbumWindowBackground background = describeAlbumWindowBackground(this);
    Image1 = background.picture;
    // The background picture starts hidden, so only the surface and border show until a picture is
    // shown.
    Image1->hide();
    Shape1 = background.border;
    Image2 = background.surface;

    SpeedButton37 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton37"), QStringLiteral("音乐按钮"),
                                              QStringLiteral("启动音乐"));
    SpeedButton38 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton38"), QStringLiteral("提示音按钮"),
                                              QStringLiteral("启动提示音"));
    SpeedButton39 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton39"), QStringLiteral("连接按钮"),
                                              QStringLiteral("启动连接"));
    SpeedButton40 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton40"), QStringLiteral("自动激活按钮"),
                                              QStringLiteral("自动激活"));
    SpeedButton41 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton41"), QStringLiteral("附件按钮"),
                                              QStringLiteral("运行附件"));
    SpeedButton1 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定按钮"),
                                             QStringLiteral("确  定"));

    // The true flag goes with a menu that has a rename item, kept here as N7 and bound to N7Click
    // below.
    const AlbumButtonMenu buttons = describeAlbumButtonMenu(this, true);
    takeAlbumButtonMenu(this, buttons);
    N7 = buttons.rename;
    takeAlbumWindowMenu(this, describeAlbumWindowMenu(this, QStringLiteral("系统窗体设置")));
    Image2->setPopupMenu(PopupMenu2);

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    SpeedButton37->events.onClick = [this] { SpeedButton37Click(); };
    SpeedButton38->events.onClick = [this] { SpeedButton38Click(); };
    SpeedButton39->events.onClick = [this] { SpeedButton39Click(); };
    SpeedButton40->events.onClick = [this] { SpeedButton40Click(); };
    SpeedButton41->events.onClick = [this] { SpeedButton41Click(); };
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    const std::pair<const char*, SpeedButton*> elements[] = {
        {"music", SpeedButton37}, {"wav", SpeedButton38},   {"lines", SpeedButton39},
        {"ende", SpeedButton40},  {"soft2", SpeedButton41}, {"ok", SpeedButton1},
    };
    // All six buttons share PopupMenu1, and each one's mouse events carry its own section name to
    // the Element* handlers.
    for (const auto& [name, button] : elements) {
        button->setPopupMenu(PopupMenu1);
        bindAlbumElementMouse(this, button->events, QString::fromLatin1(name));
    }
    bindAlbumWindowCommands(this);
    N7->onClick = [this] { N7Click(); };
    // PopupMenu1Change runs whenever the shared button menu changes.
    PopupMenu1->onChange = [this] { PopupMenu1Change(); };
}

// Looks the name up in the same six pairs used for mouse routing, so the section names match the
// buttons in both places.
SpeedButton* TForm15::elementButton(const QString& section) const
{
    return albumElementOfSection<SpeedButton>(section, {{"music", SpeedButton37},
                                                        {"wav", SpeedButton38},
                                                        {"lines", SpeedButton39},
                                                        {"ende", SpeedButton40},
                                                        {"soft2", SpeedButton41},
                                                        {"ok", SpeedButton1}});
}
