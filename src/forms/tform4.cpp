/*
 * Builds the one-element settings dialog: a two-tab page control under the caption bar, then an OK
 * button. The "大小" tab holds height, width, top and left edits. The "标题" tab holds a caption edit,
 * a placement combo box and a colour swatch. The controls are stored in the members, and the OK
 * click, a swatch press and closing are routed to BitBtn1Click, Shape1MouseDown and FormClose.
 */
#include "forms/tform4.h"

#include "forms/form_parts.h"

TForm4* Form4 = nullptr;

using namespace formparts;

TForm4::TForm4() : Form(QStringLiteral("Form4"), QStringLiteral("一般设置"))
{
    // The page control at (3, 29), sized 234×204, fits inside this 240×236 frame and ends at x 237
    // and y 233.
    describeXpDialog(this, QRect(224, 111, 240, 236));

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setBounds(3, 29, 234, 204);
    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("大小")), QStringLiteral("TabSheet1"));
    GroupBox1 = pageGroupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("大小设置，数值一般不超过800："));
    Label1 = transparentLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("高度："), 16, 43);
    Edit1 = edit(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("控件的Height值，以像素为单位。"), 64, 40, 41, 19);
    Label2 = transparentLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("宽度："), 120, 43);
    Edit2 = edit(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("控件的Width值，以像素为单位。"), 160, 40, 41, 19);
    Label3 = transparentLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 16, 75);
    Edit3 = edit(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("控件相对主窗体最顶端的距离，以像素为单位。"), 64,
                 72, 41, 19);
    Label4 = transparentLabel(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 120, 75);
    Edit4 = edit(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("控件相对主窗体最左端的距离，以像素为单位。"), 160,
                 72, 41, 19);

    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("标题")), QStringLiteral("TabSheet2"));
    GroupBox2 = pageGroupBox(TabSheet2, QStringLiteral("GroupBox2"), QStringLiteral("标题设置："));
    Label5 = transparentLabel(GroupBox2, QStringLiteral("Label5"), QStringLiteral("标题："), 24, 35);
    Edit5 = edit(GroupBox2, QStringLiteral("Edit5"), QStringLiteral("控件所显示的标题文字"), 72, 32, 129, 19);
    Label6 = transparentLabel(GroupBox2, QStringLiteral("Label6"), QStringLiteral("方式："), 24, 75);
    // Stops the label from sizing itself to its text, so it keeps the 65×16 box set on the next
    // line.
    Label6->setAutoSize(false);
    Label6->resize(65, 16);
    ComboBox1 = comboBox(
        GroupBox2, QStringLiteral("ComboBox1"),
        {QStringLiteral("bottom"), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top")},
        QStringLiteral("图片跟文字的摆放位置"), 72, 72, 81);
    // Starts on "left", one of the four items of the list above.
    ComboBox1->setText(QStringLiteral("left"));
    Shape1 = swatch(GroupBox2, QStringLiteral("Shape1"), QStringLiteral("文字或背景颜色"), 168, 72, 33);
    Shape1->setBrushColor(0x000000);
    Shape1->setPenColor(0xFF0000);

    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 88, 184, 75, 24);
    // The button (y 184 to 208, x 88 to 163) lies inside the area of the page control (y 29 to
    // 233), which was created earlier, so it is raised to stay on top of it.
    BitBtn1->raise();

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    // The mouse button, shift state and position are dropped, so a press with any button on the
    // swatch calls Shape1MouseDown.
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    // The close action is ignored, so FormClose cannot change how the dialog closes.
    onClose = [this](CloseAction&) { FormClose(); };
}
