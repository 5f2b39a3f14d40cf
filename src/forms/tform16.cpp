/*
 * Builds the "共享文本设置" dialog with a two-page control and an OK button. The first page holds four
 * labelled number boxes for the text box's height, width, top and left. The second holds a colour
 * swatch, three lists for alignment, border shape and scroll bars, and a button for the starting
 * text. Controls come from the formparts helpers, and the constructor binds the swatch, both
 * buttons and close to the form's handlers.
 */
#include "forms/tform16.h"

#include "forms/form_parts.h"

#include <array>

TForm16* Form16 = nullptr;

using namespace formparts;

namespace {

// The lists of the other page take typed text too and stand in one column.
ComboBox* comboAt(QWidget* parent, const QString& name, const QStringList& items, const QString& hint, int top)
{
    // Every list on the second page shares x 106 and a 150 x 22 size, so only the top changes. The
    // helper also takes typed text, unlike a fixed drop-down list.
    return comboBox(parent, name, items, hint, 106, top, 150, 22);
}

}  // namespace

TForm16::TForm16() : Form(QStringLiteral("Form16"), QStringLiteral("共享文本设置"))
{
    // The shared helper sets up the dialog frame at 320 x 262.
    describeXpDialog(this, QSize(320, 262));

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setBounds(10, 32, 300, 182);
    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("大小位置")), QStringLiteral("TabSheet1"));
    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("其它设置")), QStringLiteral("TabSheet2"));

    GroupBox1 = groupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("大小位置设置，数值一般不超过800："),
                         QRect(8, 8, 280, 136));
    const struct {
        const char* caption;
        const char* hint;
    } boxes[] = {
        {"高度：", "文本框的高度"},
        {"宽度：", "文本框的宽度"},
        {"顶距：", "文本框与主窗体顶部的距离"},
        {"左距：", "文本框与主窗体左边的距离"},
    };
    // Temporary arrays collect the loop's controls before they are copied into the named fields.
    std::array<Label*, 4> sizeLabels{};
    std::array<Edit*, 4> sizeEdits{};
    // Rows are 26 px apart from top 26, with each label 3 px lower than its box. For example, i =
    // 3 gives the box at 104 and "左距：" at 107. Names run from Label1/Edit1 to Label4/Edit4.
    for (int i = 0; i < 4; ++i) {
        const int top = 26 + i * 26;
        sizeLabels[i] = transparentLabel(GroupBox1, QStringLiteral("Label%1").arg(i + 1),
                                         QString::fromUtf8(boxes[i].caption), 52, top + 3);
        sizeEdits[i] = edit(GroupBox1, QStringLiteral("Edit%1").arg(i + 1), QString::fromUtf8(boxes[i].hint), 108, top,
                            120, 22);
    }
    // Array positions 0 to 3 become the fields numbered 1 to 4.
    Label1 = sizeLabels[0];
    Label2 = sizeLabels[1];
    Label3 = sizeLabels[2];
    Label4 = sizeLabels[3];
    Edit1 = sizeEdits[0];
    Edit2 = sizeEdits[1];
    Edit3 = sizeEdits[2];
    Edit4 = sizeEdits[3];

    Label5 = transparentLabel(TabSheet2, QStringLiteral("Label5"), QStringLiteral("窗体颜色："), 34, 15);
    // The swatch's fill colour is the background colour value.
    Shape1 = swatch(TabSheet2, QStringLiteral("Shape1"), QStringLiteral("背景颜色"), 106, 10, 40, 22);
    Label6 = transparentLabel(TabSheet2, QStringLiteral("Label6"), QStringLiteral("字体位置："), 34, 45);
    ComboBox1 = comboAt(TabSheet2, QStringLiteral("ComboBox1"),
                        {QStringLiteral("左边"), QStringLiteral("居中"), QStringLiteral("右边")},
                        QStringLiteral("文本的对齐方式"), 42);
    Label7 = transparentLabel(TabSheet2, QStringLiteral("Label7"), QStringLiteral("窗体外形："), 34, 75);
    ComboBox2 = comboAt(
        TabSheet2, QStringLiteral("ComboBox2"),
        {QStringLiteral("Flat"), QStringLiteral("None"), QStringLiteral("Soft"), QStringLiteral("Tile")},
        QStringLiteral("文本框的边框外形"), 72);
    Label8 = transparentLabel(TabSheet2, QStringLiteral("Label8"), QStringLiteral("滚动条："), 46, 105);
    ComboBox3 = comboAt(
        TabSheet2, QStringLiteral("ComboBox3"),
        {QStringLiteral("Both"), QStringLiteral("Horizontal"), QStringLiteral("None"), QStringLiteral("Vertical")},
        QStringLiteral("文本框的滚动条"), 102);
    // The hint is set apart from the button helper, which takes none.
    Button1 = button(TabSheet2, QStringLiteral("Button1"), QStringLiteral("原始文本"), 106, 132, 100, 24);
    Button1->setHint(QStringLiteral("共享文本开始时显示的内容"));

    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 115, 224, 90, 28);

    // Shape1MouseDown takes no arguments, so the button, shift state and position are dropped.
    Shape1->events.onMouseDown = [this](MouseButton, ShiftState, int, int) { Shape1MouseDown(); };
    Button1->events.onClick = [this] { Button1Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
