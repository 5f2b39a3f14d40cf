/*
 * Builds the "新建" dialog: a group box holding two pictures painted at run time, each over a radio
 * button for the album type, then a check box and two buttons below it. The pictures are drawn
 * into transparent 48×48 images and handed to the Image controls as PNG pictures. The constructor
 * sets every control's bounds and starting state. It then binds the clicks of both buttons and
 * both pictures, and the form's close, to the form's own handler methods.
 */
#include "designer/tform36.h"

#include "forms/form_parts.h"

#include <QPainter>
#include <QPainterPath>

TForm36* Form36 = nullptr;

using namespace formparts;

namespace {

// The two pictures above the choices: a hard disk and a compact disc.
QImage hardDiskPicture()
{
    // Filled transparent first, so only the drawn shapes cover the group box: a grey rounded body,
    // a darker bar across its lower part and a small green dot at its right.
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(QColor(0xB8, 0xBC, 0xC4));
    p.drawRoundedRect(QRectF(4, 12, 40, 26), 4, 4);
    p.setBrush(QColor(0x80, 0x84, 0x8C));
    p.drawRect(QRectF(8, 30, 32, 4));
    p.setBrush(QColor(0x30, 0xD0, 0x30));
    p.drawEllipse(QRectF(36, 16, 4, 4));
    return image;
}

QImage compactDiscPicture()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient is centred at (24, 24) with radius 21, matching the disc drawn at (3, 3) with
    // width 42: 3 + 42/2 = 24. The colours therefore run from the centre out to the disc's rim.
    QRadialGradient shine(QPointF(24, 24), 21);
    shine.setColorAt(0, QColor(0xF0, 0xF0, 0xFF));
    shine.setColorAt(0.6, QColor(0xB0, 0xC8, 0xF0));
    shine.setColorAt(1, QColor(0xE8, 0xC8, 0xF8));
    p.setPen(QPen(QColor(0x50, 0x50, 0x60), 1.5));
    p.setBrush(shine);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setBrush(Qt::white);
    // The white 10×10 circle starts at 19, so its centre is at 19 + 5 = 24, the disc's centre.
    p.drawEllipse(QRectF(19, 19, 10, 10));
    return image;
}

}  // namespace

TForm36::TForm36() : Form(QStringLiteral("Form36"), QStringLiteral("新建"))
{
    describeXpDialog(this, QSize(330, 232));

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("相册类型："), QRect(12, 32, 306, 118));

    Image1 = named(new Image(GroupBox1), QStringLiteral("Image1"));
    // The 48×48 bounds match the painted picture's size. Each picture sits above its radio button,
    // and the hand cursor marks it as clickable.
    Image1->setBounds(54, 22, 48, 48);
    Image1->setPicture(Picture(hardDiskPicture(), Picture::Png));
    Image1->setCursorId(cursors::HandPoint);
    Image2 = named(new Image(GroupBox1), QStringLiteral("Image2"));
    Image2->setBounds(204, 22, 48, 48);
    Image2->setPicture(Picture(compactDiscPicture(), Picture::Png));
    Image2->setCursorId(cursors::HandPoint);

    RadioButton1 = radioButton(GroupBox1, QStringLiteral("RadioButton1"), QStringLiteral("硬盘版相册"),
                               QStringLiteral("相册只能在本机上运行。"), 30, 82, 110, 20);
    RadioButton2 = radioButton(GroupBox1, QStringLiteral("RadioButton2"), QStringLiteral("光盘版相册"),
                               QStringLiteral("相册可以在其它机子上运行，但所有连接的文件都必须在本软件目录内。"), 180,
                               82, 110, 20);
    // This call names QRadioButton explicitly, so any setChecked declared by RadioButton itself is
    // skipped. The CD album starts chosen.
    RadioButton2->QRadioButton::setChecked(true);

    CheckBox1 = checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("清除连接设置及共享文本"),
                         QStringLiteral("删除有关的连接设置文件及共享文本的文件内容。"), 20, 160, 290, 20);
    CheckBox1->QCheckBox::setChecked(true);

    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 72, 194, 82, 26);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("取  消"), 176, 194, 82, 26);

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    Image1->events.onClick = [this] { Image1Click(); };
    Image2->events.onClick = [this] { Image2Click(); };
    // The close handler ignores the CloseAction it is given, so the form closes as the caller
    // decides.
    onClose = [this](CloseAction&) { FormClose(); };
}
