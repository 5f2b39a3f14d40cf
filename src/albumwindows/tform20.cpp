/*
 * Lays out the window-adjustment dialog as two mirrored boxes, one per direction, plus two bottom
 * buttons. Each box holds an enable box, an extent field, an appear drop-down and an auto-position
 * box. The constructor only creates controls and wires clicks and closing to the form's handlers.
 */
#include "albumwindows/tform20.h"

#include "forms/form_parts.h"

TForm20* Form20 = nullptr;

using namespace formparts;

namespace {

QStringList appearItems()
{
    QStringList items{QStringLiteral("空白")};
    for (int i = 1; i <= 5; ++i)
        items << QStringLiteral("装饰图像%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        items << QStringLiteral("装饰框架%1").arg(i);
    return items;
}

}  // namespace

TForm20::TForm20() : Form(QStringLiteral("Form20"), QStringLiteral("窗体调节设置："))
{
    describeXpDialog(this, QSize(470, 250), {.font = dialogFont()});
    // These shared texts keep the two halves identical apart from their titles.
    const QString extentHint = QStringLiteral("伸展的长度，以像素为单位。");
    const QString appearHint = QStringLiteral("当窗体伸展的同时显示或隐藏该控件。");
    const QString moveCaption = QStringLiteral("窗体大小变化后自动调节位置");
    const QString appearCaption = QStringLiteral("点击窗体调节按钮后以下控件会出现：");

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("向右伸展："), QRect(8, 32, 222, 172));
    CheckBox1 = checkBox(GroupBox1, QStringLiteral("CheckBox1"), QStringLiteral("窗体向右伸展"),
                         QStringLiteral("主窗体向右伸展"), 12, 22);
    Label1 = transparentLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("伸展长度："), 12, 54);
    Edit1 = edit(GroupBox1, QStringLiteral("Edit1"), extentHint, 84, 50, 80);
    Label3 = transparentLabel(GroupBox1, QStringLiteral("Label3"), appearCaption, 12, 84);
    ComboBox1 = dropDownList(GroupBox1, QStringLiteral("ComboBox1"), appearItems(), appearHint, 12, 106, 150);
    CheckBox2 = checkBox(GroupBox1, QStringLiteral("CheckBox2"), moveCaption, moveCaption, 12, 142, 200);

    // The right half repeats the left half's child coordinates inside a box at x 240.
    GroupBox2 = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("向下伸展："), QRect(240, 32, 222, 172));
    CheckBox3 = checkBox(GroupBox2, QStringLiteral("CheckBox3"), QStringLiteral("窗体向下伸展"),
                         QStringLiteral("主窗体向下伸展"), 12, 22);
    Label2 = transparentLabel(GroupBox2, QStringLiteral("Label2"), QStringLiteral("伸展长度："), 12, 54);
    Edit2 = edit(GroupBox2, QStringLiteral("Edit2"), extentHint, 84, 50, 80);
    Label4 = transparentLabel(GroupBox2, QStringLiteral("Label4"), appearCaption, 12, 84);
    ComboBox2 = dropDownList(GroupBox2, QStringLiteral("ComboBox2"), appearItems(), appearHint, 12, 106, 150);
    CheckBox4 = checkBox(GroupBox2, QStringLiteral("CheckBox4"), moveCaption, moveCaption, 12, 142, 200);

    // BitBtn2 carries the OK caption and its handler writes the section, while BitBtn1 only
    // closes.
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("退  出"), 300, 214);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 384, 214);

    // Only the direction boxes and the buttons react to clicks; the other fields are just read on
    // OK.
    CheckBox1->events.onClick = [this] { CheckBox1Click(); };
    CheckBox3->events.onClick = [this] { CheckBox3Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
