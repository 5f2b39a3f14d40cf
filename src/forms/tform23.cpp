/*
 * Builds the borderless, always-on-top settings window "图像浏览器设置" and wires its swatches, its
 * confirm button and its close event to the form's handlers. A page control holds three tabs. "大小"
 * has edits for height, width, top and left. "标题" has three colour swatches, for background, outer
 * frame and inner frame, and two edits for border widths. "小图像浏览器" has height and width edits.
 * Each tab is filled by a group box through a margin-free layout. Local helpers give every label,
 * edit and swatch a uniform look, so the constructor only states names, captions, hints and
 * positions.
 */
#include "forms/tform23.h"

#include "platform/controls/xp_frame.h"
#include "platform/font_def.h"

#include <QVBoxLayout>

TForm23* Form23 = nullptr;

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
    // The labels are transparent so the group box's background shows behind their text.
    label->setTransparent(true);
    label->move(left, top);
    return label;
}

// Edits are 19 pixels high and 41 wide unless a width is given; the two border-width edits pass
// 33.
Edit* editAt(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width = 41)
{
    Edit* edit = named(new Edit(parent), name);
    edit->setHint(hint);
    edit->setBounds(left, top, width, 19);
    return edit;
}

// Every swatch is 33 x 21 and shows a pointing-hand cursor to show it can be clicked; its brush
// starts black.
Shape* swatchAt(QWidget* parent, const QString& name, const QString& hint, int left, int top)
{
    Shape* swatch = named(new Shape(parent), name);
    swatch->setHint(hint);
    swatch->setBounds(left, top, 33, 21);
    swatch->setCursorId(cursors::HandPoint);
    swatch->setBrushColor(0x000000);
    return swatch;
}

// A zero-margin vertical layout on the tab holds the group box alone, so the box always fills the
// whole tab.
GroupBox* filledGroupBox(TabSheet* page, const QString& name, const QString& caption)
{
    GroupBox* box = named(new GroupBox(page), name);
    box->setCaption(caption);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(box);
    return box;
}

// The size tab and the small-browser tab share this caption.
const QString kSizeAdvice = QStringLiteral("大小设置，数值一般不超过800：");

}  // namespace

TForm23::TForm23() : Form(QStringLiteral("Form23"), QStringLiteral("图像浏览器设置"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(316, 275);
    FontDef font;
    font.height = -13;
    QWidget::setFont(font.toQFont());
    new XpFrame(this);

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    // The page control spans y 29 to 271 in the 275-high window, so it also covers the confirm
    // button's place.
    PageControl1->setBounds(4, 29, 308, 242);

    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("大小")), QStringLiteral("TabSheet1"));
    GroupBox1 = filledGroupBox(TabSheet1, QStringLiteral("GroupBox1"), kSizeAdvice);
    Label1 = labelAt(GroupBox1, QStringLiteral("Label1"), QStringLiteral("高度："), 32, 43);
    Edit1 = editAt(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("窗体的Height值，以像素为单位。"), 80, 40);
    Label2 = labelAt(GroupBox1, QStringLiteral("Label2"), QStringLiteral("宽度："), 160, 43);
    Edit2 = editAt(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("窗体的Width值，以像素为单位。"), 208, 40);
    Label3 = labelAt(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 32, 83);
    // The size tab's four edits sit in a 2 x 2 grid: height and width at y 40, top and left at y
    // 80, with labels at x 32 and 160 and edits at x 80 and 208.
    Edit3 = editAt(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("控件相对主窗体最顶端的距离，以像素为单位。"), 80, 80);
    Label4 = labelAt(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 160, 83);
    Edit4 = editAt(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("控件相对主窗体最左端的距离，以像素为单位。"), 208, 80);

    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("标题")), QStringLiteral("TabSheet2"));
    GroupBox2 = filledGroupBox(TabSheet2, QStringLiteral("GroupBox2"), QStringLiteral("标题设置："));
    Label5 = labelAt(GroupBox2, QStringLiteral("Label5"), QStringLiteral("背景颜色:"), 24, 35);
    // The background swatch stands alone on the first row; the outer and inner frame swatches
    // share the second row at x 112 and 248.
    Shape3 = swatchAt(GroupBox2, QStringLiteral("Shape3"), QStringLiteral("图像浏览器的背景颜色"), 112, 32);
    Label6 = labelAt(GroupBox2, QStringLiteral("Label6"), QStringLiteral("外框架颜色:"), 24, 67);
    Shape1 = swatchAt(GroupBox2, QStringLiteral("Shape1"), QStringLiteral("图像浏览器的外框颜色"), 112, 64);
    Label7 = labelAt(GroupBox2, QStringLiteral("Label7"), QStringLiteral("内框架颜色:"), 160, 67);
    Shape2 = swatchAt(GroupBox2, QStringLiteral("Shape2"), QStringLiteral("图像浏览器的内框颜色"), 248, 64);
    Label8 = labelAt(GroupBox2, QStringLiteral("Label8"), QStringLiteral("边线大小："), 24, 101);
    // The outer and inner border-width edits line up under their frame swatches, at x 112 and 248.
    Edit5 = editAt(GroupBox2, QStringLiteral("Edit5"), QStringLiteral("外框边线大小，以像素为单位。"), 112, 98, 33);
    Edit6 = editAt(GroupBox2, QStringLiteral("Edit6"), QStringLiteral("内框边线大小，以像素为单位。"), 248, 98, 33);

    TabSheet3 = named(new TabSheet(PageControl1, QStringLiteral("小图像浏览器")), QStringLiteral("TabSheet3"));
    GroupBox3 = filledGroupBox(TabSheet3, QStringLiteral("GroupBox3"), kSizeAdvice);
    Label9 = labelAt(GroupBox3, QStringLiteral("Label9"), QStringLiteral("高度："), 32, 43);
    Edit7 = editAt(GroupBox3, QStringLiteral("Edit7"), QStringLiteral("窗体的Height值，以像素为单位。"), 80, 40);
    Label10 = labelAt(GroupBox3, QStringLiteral("Label10"), QStringLiteral("宽度："), 160, 43);
    Edit8 = editAt(GroupBox3, QStringLiteral("Edit8"), QStringLiteral("窗体的Width值，以像素为单位。"), 208, 40);

    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("确  定"));
    // At y 226 to 251, the button lies inside the page control's area, which starts at y 29 and
    // ends at y 271.
    BitBtn1->setBounds(120, 226, 75, 25);
    // The page control was made first, so without raise it would cover the button.
    BitBtn1->raise();

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    // Each swatch's handler runs on any press, whatever the button, shift state or position.
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    Shape2->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape2MouseDown(); };
    Shape3->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape3MouseDown(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
