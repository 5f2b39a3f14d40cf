/*
 * Builds the borderless "关于窗体" window from shared album-window parts: a background split into
 * picture, border and mouse surface, an OK button, and two hidden link titles. It also builds
 * three menus, one each for the button, the titles and the window surface. The constructor binds
 * clicks and menu items to the form's handlers and routes each element's mouse events under its
 * section name ("ok2", "htmii", "mailii"). elementTitle maps a section name back to its title
 * label.
 */
#include "forms/tform14.h"

#include "forms/album_window_parts.h"
#include "forms/album_window_pictures.h"
#include "model/title_section.h"

TForm14* Form14 = nullptr;

namespace {

// Makes one link title. Auto-size is off, so the label keeps its fixed 73 x 17 size. The text is
// centred on the sky-blue title colour with font height -13, and the label starts hidden.
Label* describeLinkLabel(QWidget* window, const QString& name, const QString& hint, const QString& caption)
{
    auto* label = new Label(window);
    label->setObjectName(name);
    label->setAutoSize(false);
    label->resize(73, 17);
    label->setHint(hint);
    label->setCaption(caption);
    label->setAlignment(Alignment::Center);
    label->setColor(kTitleSkyBlue);
    FontDef font;
    font.height = -13;
    label->setFont(font);
    label->hide();
    return label;
}

// Adds a menu item that ticks and unticks itself on each click.
MenuItem* checkItem(PopupMenu* menu, const QString& name, const QString& caption)
{
    MenuItem* item = menu->addItem(name, caption);
    item->setAutoCheck(true);
    return item;
}

}  // namespace

TForm14::TForm14() : Form(QStringLiteral("Form14"), QStringLiteral("关于窗体"))
{
    setBorderStyle(BorderNone);
    resize(183, 280);

    // The shared background part hands back three controls. Only the picture gets this window's
    // own default image.
    const AlbumWindowBackground background = describeAlbumWindowBackground(this);
    Image1 = background.picture;
    Image1->setPicture(defaultAboutPicture());
    Shape1 = background.border;
    Image2 = background.surface;

    SpeedButton1 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定按钮"),
                                             QStringLiteral("确  定"));
    Label38 = describeLinkLabel(this, QStringLiteral("Label38"), QStringLiteral("我的主页按钮"),
                                QStringLiteral("我的主页"));
    Label39 = describeLinkLabel(this, QStringLiteral("Label39"), QStringLiteral("给我写信按钮"),
                                QStringLiteral("给我写信"));

    // The false flag is passed to describeAlbumButtonMenu. The result goes straight to
    // takeAlbumButtonMenu, and this window keeps none of its items in local code.
    takeAlbumButtonMenu(this, describeAlbumButtonMenu(this, false));

    PopupMenu4 = new PopupMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    PopupMenu4->setAutoPopup(false);
    N29 = checkItem(PopupMenu4, QStringLiteral("N29"), QStringLiteral("移动"));
    N31 = PopupMenu4->addItem(QStringLiteral("N31"), QStringLiteral("连接设置"));
    N32 = PopupMenu4->addItem(QStringLiteral("N32"), QStringLiteral("一般设置"));
    N33 = PopupMenu4->addItem(QStringLiteral("N33"), QStringLiteral("字体设置"));
    N34 = PopupMenu4->addItem(QStringLiteral("N34"), QStringLiteral("转换字体"));
    N36 = checkItem(PopupMenu4, QStringLiteral("N36"), QStringLiteral("点击音效"));
    N41 = checkItem(PopupMenu4, QStringLiteral("N41"), QStringLiteral("自动大小"));
    N37 = checkItem(PopupMenu4, QStringLiteral("N37"), QStringLiteral("手形鼠标"));
    N38 = checkItem(PopupMenu4, QStringLiteral("N38"), QStringLiteral("透明"));
    N40 = PopupMenu4->addItem(QStringLiteral("N40"), QStringLiteral("删除"));

    takeAlbumWindowMenu(this, describeAlbumWindowMenu(this, QStringLiteral("关于窗体设置")));
    Image2->setPopupMenu(PopupMenu2);
    SpeedButton1->setPopupMenu(PopupMenu1);
    // Both titles share PopupMenu4, so the title commands act on whichever title opened it.
    Label38->setPopupMenu(PopupMenu4);
    Label39->setPopupMenu(PopupMenu4);

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    Label38->events.onClick = [this] { Label38Click(); };
    Label39->events.onClick = [this] { Label39Click(); };
    // Pairs each element with its section name, so one loop can route every element's mouse events
    // under the name that the Element* handlers take.
    const std::pair<const char*, VclControl<QWidget>*> elements[] = {
        {"ok2", SpeedButton1}, {"htmii", Label38}, {"mailii", Label39}};
    for (const auto& [name, control] : elements)
        bindAlbumElementMouse(this, control->events, QString::fromLatin1(name));
    bindAlbumWindowCommands(this);

    N31->onClick = [this] { N31Click(); };
    N32->onClick = [this] { N32Click(); };
    N33->onClick = [this] { N33Click(); };
    N34->onClick = [this] { N34Click(); };
    N36->onClick = [this] { N36Click(); };
    N41->onClick = [this] { N41Click(); };
    N37->onClick = [this] { N37Click(); };
    N38->onClick = [this] { N38Click(); };
    N40->onClick = [this] { N40Click(); };
}

// The lookup table holds only the two titles, so any other name, "ok2" included, finds no label
// here.
Label* TForm14::elementTitle(const QString& section) const
{
    return albumElementOfSection<Label>(section, {{"htmii", Label38}, {"mailii", Label39}});
}
