/*
 * Builds the picture-browser settings dialog: a page control with three tabs (size and place,
 * colours and frame pen widths, the small browser's size), every field placed by pixel position,
 * and one OK button owned by the form itself. Small helpers fix the shared edit height and swatch
 * width. The constructor ends by connecting the OK click, the three swatch presses and the close
 * to the handlers the class declares.
 */
#include "dialogs/tform23.h"

#include "forms/form_parts.h"

TForm23* Form23 = nullptr;

using namespace formparts;

namespace {

// The edits of this window are 19 pixels high, most of them 41 wide.
Edit* editAt(QWidget* parent, const QString& name, const QString& hint, int left, int top, int width = 41)
{
    // The two pen-width edits on the second tab are the only ones that pass 33 instead of the 41
    // default.
    return edit(parent, name, hint, left, top, width, 19);
}

// The colour swatches of this window: 33 pixels wide, black.
Shape* swatchAt(QWidget* parent, const QString& name, const QString& hint, int left, int top)
{
    Shape* s = swatch(parent, name, hint, left, top, 33);
    // Black is only the starting colour until something sets the swatch's brush colour.
    s->setBrushColor(0x000000);
    return s;
}

// Shared by the first and third tabs' group boxes, which carry the same caption.
const QString kSizeAdvice = QStringLiteral("大小设置，数值一般不超过800：");

}  // namespace

TForm23::TForm23() : Form(QStringLiteral("Form23"), QStringLiteral("图像浏览器设置"))
{
    describeXpDialog(this, QSize(316, 275), {.font = dialogFont()});

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    // Placed at 4,29 and 242 high, the page control ends at y 271, inside the 275-pixel-high
    // dialog.
    PageControl1->setBounds(4, 29, 308, 242);

    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("大小")), QStringLiteral("TabSheet1"));
    GroupBox1 = pageGroupBox(TabSheet1, QStringLiteral("GroupBox1"), kSizeAdvice);
    // Each label sits 3 pixels below the top of the edit beside it (43 against 40, 83 against 80),
    // and the other tabs keep the same offset.
    Label1 = transparentLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("高度："), 32, 43);
    Edit1 = editAt(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("窗体的Height值，以像素为单位。"), 80, 40);
    Label2 = transparentLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("宽度："), 160, 43);
    Edit2 = editAt(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("窗体的Width值，以像素为单位。"), 208, 40);
    Label3 = transparentLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 32, 83);
    Edit3 = editAt(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("控件相对主窗体最顶端的距离，以像素为单位。"), 80,
                   80);
    Label4 = transparentLabel(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 160, 83);
    Edit4 = editAt(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("控件相对主窗体最左端的距离，以像素为单位。"),
                   208, 80);

    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("标题")), QStringLiteral("TabSheet2"));
    GroupBox2 = pageGroupBox(TabSheet2, QStringLiteral("GroupBox2"), QStringLiteral("标题设置："));
    Label5 = transparentLabel(GroupBox2, QStringLiteral("Label5"), QStringLiteral("背景颜色:"), 24, 35);
    Shape3 = swatchAt(GroupBox2, QStringLiteral("Shape3"), QStringLiteral("图像浏览器的背景颜色"), 112, 32);
    Label6 = transparentLabel(GroupBox2, QStringLiteral("Label6"), QStringLiteral("外框架颜色:"), 24, 67);
    Shape1 = swatchAt(GroupBox2, QStringLiteral("Shape1"), QStringLiteral("图像浏览器的外框颜色"), 112, 64);
    Label7 = transparentLabel(GroupBox2, QStringLiteral("Label7"), QStringLiteral("内框架颜色:"), 160, 67);
    Shape2 = swatchAt(GroupBox2, QStringLiteral("Shape2"), QStringLiteral("图像浏览器的内框颜色"), 248, 64);
    Label8 = transparentLabel(GroupBox2, QStringLiteral("Label8"), QStringLiteral("边线大小："), 24, 101);
    Edit5 = editAt(GroupBox2, QStringLiteral("Edit5"), QStringLiteral("外框边线大小，以像素为单位。"), 112, 98, 33);
    Edit6 = editAt(GroupBox2, QStringLiteral("Edit6"), QStringLiteral("内框边线大小，以像素为单位。"), 248, 98, 33);

    TabSheet3 = named(new TabSheet(PageControl1, QStringLiteral("小图像浏览器")), QStringLiteral("TabSheet3"));
    GroupBox3 = pageGroupBox(TabSheet3, QStringLiteral("GroupBox3"), kSizeAdvice);
    Label9 = transparentLabel(GroupBox3, QStringLiteral("Label9"), QStringLiteral("高度："), 32, 43);
    Edit7 = editAt(GroupBox3, QStringLiteral("Edit7"), QStringLiteral("窗体的Height值，以像素为单位。"), 80, 40);
    Label10 = transparentLabel(GroupBox3, QStringLiteral("Label10"), QStringLiteral("宽度："), 160, 43);
    Edit8 = editAt(GroupBox3, QStringLiteral("Edit8"), QStringLiteral("窗体的Width值，以像素为单位。"), 208, 40);

    // The button belongs to the form, not to a tab, so it shows whichever tab is open; its top of
    // 226 lies inside the page control's span from 29 to 271, and raise() keeps it stacked above
    // the pages.
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 120, 226);
    BitBtn1->raise();

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    // The press handlers drop the mouse button, shift state and position, so any press on a swatch
    // calls its handler.
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    Shape2->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape2MouseDown(); };
    Shape3->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape3MouseDown(); };
    // The close action is not passed on, so FormClose cannot change how the close ends.
    onClose = [this](CloseAction&) { FormClose(); };
}
