#include "forms/tform14.h"

#include "forms/album_window_parts.h"
#include "model/title_section.h"

TForm14* Form14 = nullptr;

namespace {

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

}  // namespace

TForm14::TForm14() : Form(QStringLiteral("Form14"), QStringLiteral("关于窗体"))
{
    setBorderStyle(BorderNone);
    resize(183, 280);

    const AlbumWindowBackground background = describeAlbumWindowBackground(this);
    Image1 = background.picture;
    Shape1 = background.border;
    Image2 = background.surface;

    SpeedButton1 = describeAlbumWindowButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("确定按钮"),
                                             QStringLiteral("确  定"));
    Label38 = describeLinkLabel(this, QStringLiteral("Label38"), QStringLiteral("我的主页按钮"), QStringLiteral("我的主页"));
    Label39 = describeLinkLabel(this, QStringLiteral("Label39"), QStringLiteral("给我写信按钮"), QStringLiteral("给我写信"));
}
