#include "forms/tform15.h"

#include "forms/album_window_parts.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Form(QStringLiteral("Form15"), QStringLiteral("系统设置窗体"))
{
    setBorderStyle(BorderNone);
    resize(487, 349);

    const AlbumWindowBackground background = describeAlbumWindowBackground(this);
    Image1 = background.picture;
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

    const AlbumButtonMenu buttons = describeAlbumButtonMenu(this, true);
    PopupMenu1 = buttons.menu;
    N4 = buttons.move;
    N14 = buttons.general;
    N7 = buttons.rename;
    N16 = buttons.font;
    N18 = buttons.picture;
    N22 = buttons.sound;
    N21 = buttons.hand;
    N17 = buttons.flat;
    N15 = buttons.remove;
    const AlbumWindowMenu window = describeAlbumWindowMenu(this, QStringLiteral("系统窗体设置"));
    PopupMenu2 = window.menu;
    N2 = window.move;
    N6 = window.border;
    N1 = window.settings;
    Image2->setPopupMenu(PopupMenu2);

    onActivate = [this] { FormActivate(); };
    SpeedButton37->events.onClick = [this] { SpeedButton37Click(); };
    SpeedButton38->events.onClick = [this] { SpeedButton38Click(); };
    SpeedButton39->events.onClick = [this] { SpeedButton39Click(); };
    SpeedButton40->events.onClick = [this] { SpeedButton40Click(); };
    SpeedButton41->events.onClick = [this] { SpeedButton41Click(); };
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    const std::pair<const char*, SpeedButton*> elements[] = {
        {"music", SpeedButton37}, {"wav", SpeedButton38}, {"lines", SpeedButton39},
        {"ende", SpeedButton40},  {"soft2", SpeedButton41}, {"ok", SpeedButton1},
    };
    for (const auto& [name, button] : elements) {
        const QString section = QString::fromLatin1(name);
        button->setPopupMenu(PopupMenu1);
        button->events.onMouseDown = [this, section](MouseButton b, ShiftState s, int x, int y) { ElementMouseDown(section, b, s, x, y); };
        button->events.onMouseMove = [this, section](ShiftState s, int x, int y) { ElementMouseMove(section, s, x, y); };
        button->events.onMouseUp = [this, section](MouseButton b, ShiftState s, int x, int y) { ElementMouseUp(section, b, s, x, y); };
    }
    Image2->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { Image2MouseDown(b, s, x, y); };
    Image2->events.onMouseMove = [this](ShiftState s, int x, int y) { Image2MouseMove(s, x, y); };
    Image2->events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { Image2MouseUp(b, s, x, y); };

    N14->onClick = [this] { N14Click(); };
    N7->onClick = [this] { N7Click(); };
    N16->onClick = [this] { N16Click(); };
    N18->onClick = [this] { N18Click(); };
    N22->onClick = [this] { N22Click(); };
    N21->onClick = [this] { N21Click(); };
    N17->onClick = [this] { N17Click(); };
    N15->onClick = [this] { N15Click(); };
    N6->onClick = [this] { N6Click(); };
    N1->onClick = [this] { N1Click(); };
    PopupMenu1->onChange = [this] { PopupMenu1Change(); };
}

SpeedButton* TForm15::elementButton(const QString& section) const
{
    const QString s = section.toLower();
    if (s == QLatin1String("music"))
        return SpeedButton37;
    if (s == QLatin1String("wav"))
        return SpeedButton38;
    if (s == QLatin1String("lines"))
        return SpeedButton39;
    if (s == QLatin1String("ende"))
        return SpeedButton40;
    if (s == QLatin1String("soft2"))
        return SpeedButton41;
    if (s == QLatin1String("ok"))
        return SpeedButton1;
    return nullptr;
}
