#include "forms/tform4.h"

#include "platform/controls/xp_frame.h"

#include <QVBoxLayout>

TForm4* Form4 = nullptr;

namespace {

template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

Label* labelAt(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    Label* label = named(new Label(parent), name);
    label->setCaption(caption);
    label->setTransparent(true);
    label->move(left, top);
    return label;
}

Edit* editAt(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width)
{
    Edit* edit = named(new Edit(parent), name);
    edit->setHint(hint);
    edit->setBounds(left, top, width, 19);
    return edit;
}

GroupBox* filledGroupBox(TabSheet* page, const QString& name, const QString& caption)
{
    GroupBox* box = named(new GroupBox(page), name);
    box->setCaption(caption);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(box);
    return box;
}

}  // namespace

TForm4::TForm4() : Form(QStringLiteral("Form4"), QStringLiteral("一般设置"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setBounds(224, 111, 240, 236);
    new XpFrame(this);

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setBounds(3, 29, 234, 204);
    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("大小")), QStringLiteral("TabSheet1"));
    GroupBox1 = filledGroupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("大小设置，数值一般不超过800："));
    Label1 = labelAt(GroupBox1, QStringLiteral("Label1"), QStringLiteral("高度："), 16, 43);
    Edit1 = editAt(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("控件的Height值，以像素为单位。"), 64, 40, 41);
    Label2 = labelAt(GroupBox1, QStringLiteral("Label2"), QStringLiteral("宽度："), 120, 43);
    Edit2 = editAt(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("控件的Width值，以像素为单位。"), 160, 40, 41);
    Label3 = labelAt(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 16, 75);
    Edit3 = editAt(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("控件相对主窗体最顶端的距离，以像素为单位。"), 64, 72, 41);
    Label4 = labelAt(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 120, 75);
    Edit4 = editAt(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("控件相对主窗体最左端的距离，以像素为单位。"), 160, 72, 41);

    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("标题")), QStringLiteral("TabSheet2"));
    GroupBox2 = filledGroupBox(TabSheet2, QStringLiteral("GroupBox2"), QStringLiteral("标题设置："));
    Label5 = labelAt(GroupBox2, QStringLiteral("Label5"), QStringLiteral("标题："), 24, 35);
    Edit5 = editAt(GroupBox2, QStringLiteral("Edit5"), QStringLiteral("控件所显示的标题文字"), 72, 32, 129);
    Label6 = labelAt(GroupBox2, QStringLiteral("Label6"), QStringLiteral("方式："), 24, 75);
    Label6->setAutoSize(false);
    Label6->resize(65, 16);
    ComboBox1 = named(new ComboBox(GroupBox2), QStringLiteral("ComboBox1"));
    ComboBox1->setItems({QStringLiteral("bottom"), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top")});
    ComboBox1->setText(QStringLiteral("left"));
    ComboBox1->setHint(QStringLiteral("图片跟文字的摆放位置"));
    ComboBox1->setBounds(72, 72, 81, 21);
    Shape1 = named(new Shape(GroupBox2), QStringLiteral("Shape1"));
    Shape1->setBounds(168, 72, 33, 21);
    Shape1->setCursorId(cursors::HandPoint);
    Shape1->setBrushColor(0x000000);
    Shape1->setPenColor(0xFF0000);
    Shape1->setHint(QStringLiteral("文字或背景颜色"));

    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("确  定"));
    BitBtn1->setBounds(88, 184, 75, 24);
    BitBtn1->raise();

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
