/*
 * Builds the frame settings dialog in code. Each control is made by a formparts helper at a fixed
 * pixel position inside one group box, with three buttons below it, and the handlers are hooked up
 * only after every control exists. Four lists show fixed rows of names. Four parallel tables give
 * each row's enum value by position, so the static lookups turn a stored row number into a value
 * and back with one generic search and one bounds-checked index.
 */
#include "forms/tform9.h"

#include "forms/form_parts.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

// The shared instance pointer; it starts null, and nothing in this file sets it.
TForm9* Form9 = nullptr;

using namespace formparts;

namespace {

// The four lists take typed text too and stand in one column.
ComboBox* listAt(QWidget* parent, const QString& name, const QStringList& rows, const QString& text,
                 const QString& hint, int top)
{
    // Every list sits at x 80, the column of the swatches and Edit5, with one shared width; only
    // its top, rows, default text and hint differ.
    ComboBox* list = comboBox(parent, name, rows, hint, 80, top, 145);
    // The typed text is set after the rows, so each list opens showing its default (Rectangle,
    // Copy, Solid, None), each one of its own rows.
    list->setText(text);
    return list;
}

// The rows of the four lists, alphabetical, each standing for the value of its own name.
constexpr Shape::Kind kShapeRows[] = {
    Shape::Circle, Shape::Ellipse, Shape::Rectangle, Shape::RoundRect, Shape::RoundSquare, Shape::Square,
};
// Each table must keep the order of the strings its list gets in the constructor, because a row
// number indexes both; adding a name to one and not the other shifts every later row. Valid pen
// mode rows are 0 to 15.
constexpr Shape::PenMode kPenModeRows[] = {
    Shape::Black,       Shape::Copy,        Shape::Mask,  Shape::MaskNotPen, Shape::MaskPenNot, Shape::Merge,
    Shape::MergeNotPen, Shape::MergePenNot, Shape::Nop,   Shape::Not,        Shape::NotCopy,    Shape::NotMask,
    Shape::NotMerge,    Shape::NotXor,      Shape::White, Shape::Xor,
};
constexpr Shape::BrushStyle kBrushStyleRows[] = {
    Shape::BDiagonal, Shape::Clear,      Shape::Cross, Shape::DiagCross,
    Shape::FDiagonal, Shape::Horizontal, Shape::Solid, Shape::Vertical,
};
// A stored 2 reads back as Align::None, and Align::Top is row 4.
constexpr Align kAlignRows[] = {Align::Bottom, Align::Left, Align::None, Align::Right, Align::Top};

// A linear search, so the first match wins; for kAlignRows, Align::Right is found at distance 3.
template <class Rows, class Value>
int rowOf(const Rows& rows, Value value)
{
    const auto it = std::find(std::begin(rows), std::end(rows), value);
    return it == std::end(rows) ? -1 : int(std::distance(std::begin(rows), it));
}

// The return type strips const and reference from the element type, so the optional holds a copy
// of the enum value, not a reference into the table.
template <class Rows>
auto valueOf(const Rows& rows, int row) -> std::optional<std::remove_cvref_t<decltype(rows[0])>>
{
    // Both ends are rejected: for the six shape rows, -1 and 6 give nothing, while 0 to 5 give
    // Circle to Square.
    if (row < 0 || row >= int(std::size(rows)))
        return std::nullopt;
    return rows[row];
}

}  // namespace

TForm9::TForm9() : Form(QStringLiteral("Form9"), QStringLiteral("框架设置窗体"))
{
    // The 260 by 400 window holds the group box (x 8 to 252, y 30 to 354) and the button row at y
    // 364 below it.
    describeXpDialog(this, QSize(260, 400));

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("框架设置"), QRect(8, 30, 244, 324));

    // Inside the group box the fields run in rows 32 pixels apart, from 24 to 284; each label sits
    // 3 pixels below its field's top to line up with the field's text.
    Label1 = transparentLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("高度："), 12, 27);
    Edit1 = edit(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("控件的Height值，以像素为单位。"), 52, 24);
    Label2 = transparentLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("宽度："), 124, 27);
    Edit2 = edit(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("控件的Width值，以像素为单位。"), 168, 24);
    Label3 = transparentLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 12, 59);
    Edit3 = edit(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("控件与主窗体最顶端的距离"), 52, 56);
    Label4 = transparentLabel(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 124, 59);
    Edit4 = edit(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("控件与主窗体最左边的距离"), 168, 56);

    Label5 = transparentLabel(GroupBox1, QStringLiteral("Label5"), QStringLiteral("内框颜色:"), 12, 95);
    Shape1 = swatch(GroupBox1, QStringLiteral("Shape1"), QStringLiteral("点击选择内框颜色。"), 80, 92);
    Label6 = transparentLabel(GroupBox1, QStringLiteral("Label6"), QStringLiteral("外框颜色:"), 12, 127);
    Shape2 = swatch(GroupBox1, QStringLiteral("Shape2"), QStringLiteral("点击选择外框颜色。"), 80, 124);
    Label7 = transparentLabel(GroupBox1, QStringLiteral("Label7"), QStringLiteral("边线粗度:"), 12, 159);
    Edit5 = edit(GroupBox1, QStringLiteral("Edit5"), QStringLiteral("边线粗细，只能输入正整数。"), 80, 156);

    Label8 = transparentLabel(GroupBox1, QStringLiteral("Label8"), QStringLiteral("形状:"), 12, 191);
    ComboBox4 = listAt(GroupBox1, QStringLiteral("ComboBox4"),
                       {QStringLiteral("Circle"), QStringLiteral("Ellipse"), QStringLiteral("Rectangle"),
                        QStringLiteral("RoundRect"), QStringLiteral("RoundSquare"), QStringLiteral("Square")},
                       QStringLiteral("Rectangle"), QStringLiteral("选择控件的形状"), 188);
    Label9 = transparentLabel(GroupBox1, QStringLiteral("Label9"), QStringLiteral("样式:"), 12, 223);
    ComboBox3 = listAt(
        GroupBox1, QStringLiteral("ComboBox3"),
        {QStringLiteral("Black"), QStringLiteral("Copy"), QStringLiteral("Mask"), QStringLiteral("MaskNotPen"),
         QStringLiteral("MaskPenNot"), QStringLiteral("Merge"), QStringLiteral("MergeNotPen"),
         QStringLiteral("MergePenNot"), QStringLiteral("Nop"), QStringLiteral("Not"), QStringLiteral("NotCopy"),
         QStringLiteral("NotMask"), QStringLiteral("NotMerge"), QStringLiteral("NotXor"), QStringLiteral("White"),
         QStringLiteral("Xor")},
        QStringLiteral("Copy"), QStringLiteral("选择控件的显示样式"), 220);
    Label10 = transparentLabel(GroupBox1, QStringLiteral("Label10"), QStringLiteral("花式:"), 12, 255);
    ComboBox2 = listAt(GroupBox1, QStringLiteral("ComboBox2"),
                       {QStringLiteral("BDiagonal"), QStringLiteral("Clear"), QStringLiteral("Cross"),
                        QStringLiteral("Diagcross"), QStringLiteral("FDiagonal"), QStringLiteral("Horizontal"),
                        QStringLiteral("Solid"), QStringLiteral("Vertical")},
                       QStringLiteral("Solid"), QStringLiteral("选择控件的花纹布局"), 252);
    Label11 = transparentLabel(GroupBox1, QStringLiteral("Label11"), QStringLiteral("位置:"), 12, 287);
    ComboBox1 = listAt(GroupBox1, QStringLiteral("ComboBox1"),
                       {QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("None"),
                        QStringLiteral("Right"), QStringLiteral("Top")},
                       QStringLiteral("None"), QStringLiteral("选择控件的摆放位置"), 284);

    // The check box shares the pen width row at y 158, to the right of Edit5.
    CheckBox1 = checkBox(GroupBox1, QStringLiteral("CheckBox1"), QStringLiteral("移动"),
                         QStringLiteral("选中后可以随意移动控件。"), 160, 158, 70);

    BitBtn3 = button(this, QStringLiteral("BitBtn3"), QStringLiteral("确  定"), 10, 364);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("删  除"), 92, 364);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("取  消"), 174, 364);

    // The lambdas drop the mouse button, shift state and position, and the close action is not
    // passed on to FormClose.
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    Shape2->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape2MouseDown(); };
    BitBtn3->events.onClick = [this] { BitBtn3Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}

int TForm9::shapeRow(Shape::Kind kind)
{
    return rowOf(kShapeRows, kind);
}

int TForm9::penModeRow(Shape::PenMode mode)
{
    return rowOf(kPenModeRows, mode);
}

int TForm9::brushStyleRow(Shape::BrushStyle style)
{
    return rowOf(kBrushStyleRows, style);
}

int TForm9::alignRow(Align align)
{
    return rowOf(kAlignRows, align);
}

std::optional<Shape::Kind> TForm9::shapeOfRow(int row)
{
    return valueOf(kShapeRows, row);
}

std::optional<Shape::PenMode> TForm9::penModeOfRow(int row)
{
    return valueOf(kPenModeRows, row);
}

std::optional<Shape::BrushStyle> TForm9::brushStyleOfRow(int row)
{
    return valueOf(kBrushStyleRows, row);
}

std::optional<Align> TForm9::alignOfRow(int row)
{
    return valueOf(kAlignRows, row);
}
