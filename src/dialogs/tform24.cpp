/*
 * Builds the bulk settings dialog: a face with three flat groups of its own colour, hidden holders
 * for the last chosen fonts and an image, and the popup menu of the ">>" buttons. The groups tile
 * the face with 8-pixel margins: show and property at top left, size at top right, arrangement
 * across the bottom. Small helpers fix the shared sizes (45-wide edits, 50-wide OK buttons, flat
 * buttons pinned to a group's corner) and make each list show a prompt. The constructor ends by
 * connecting list changes, button clicks, four menu items and the close to the declared handlers.
 */
#include "dialogs/tform24.h"

#include "forms/form_parts.h"

TForm24* Form24 = nullptr;

using namespace formparts;

namespace {

// The flat groups and the dialog's face.
constexpr int kGroupColour = 16775159;

Label* labelAt(QWidget* parent, const QString& name, const QString& caption, int left, int top, bool enabled = true)
{
    Label* label = transparentLabel(parent, name, caption, left, top);
    // Passing false creates the label greyed out. The size group's Label2 and Label3 and every
    // label of the arrangement group start that way, while Label1, Label20 and Label6 stay
    // enabled.
    label->setEnabled(enabled);
    return label;
}

// The lists take typed text too; their first text is a prompt and no item is chosen.
ComboBox* listAt(QWidget* parent, const QString& name, const QStringList& items, const QString& prompt,
                 const QString& hint, int left, int top, int width)
{
    ComboBox* list = comboBox(parent, name, items, hint, left, top, width);
    list->setText(prompt);
    return list;
}

Edit* editAt(QWidget* parent, const QString& name, const QString& hint, int left, int top)
{
    // Only the width is fixed here; the height is left to edit()'s own default.
    return edit(parent, name, hint, left, top, 45);
}

Button* okAt(QWidget* parent, const QString& name, int left, int top)
{
    // Every OK button is 50 wide and captioned "OK"; Button1 to Button4 differ only in parent and
    // place.
    return button(parent, name, QStringLiteral("OK"), left, top, 50);
}

// The ">>" buttons that open the layout menu, in a group's lower right corner.
SpeedButton* layoutButtonAt(FlatGroupBox* group, const QString& name, bool shown)
{
    SpeedButton* button = named(new SpeedButton(group), name);
    button->setCaption(QStringLiteral(">>"));
    button->setFlat(true);
    button->setHint(QStringLiteral("本窗体的大小操作"));
    // The place follows the group's size, so the group needs its bounds first, as groupAt sets
    // them. GroupBox3 (318 by 241) puts its button at 288,213, GroupBox4 (313 by 241) at 283,213
    // and GroupBox2 (633 by 145) at 603,117.
    button->setBounds(group->width() - 30, group->height() - 28, 24, 22);
    // Only SpeedButton1, in the arrangement group, is passed true; the other two start hidden.
    button->setVisible(shown);
    return button;
}

FlatGroupBox* groupAt(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds)
{
    FlatGroupBox* group = named(new FlatGroupBox(parent), name);
    group->setCaption(caption);
    // The constructor gives the form's own colour this same value, so the groups do not stand out
    // from the face.
    group->setColor(kGroupColour);
    group->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return group;
}

QStringList counting(int last)
{
    // counting(10) gives "1" to "10" in order; a last below 1 gives an empty list.
    QStringList numbers;
    for (int n = 1; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

// One list serves ComboBox1, ComboBox3 and ComboBox6, so an item index names the same kind in all
// three, and reordering it changes what every index means.
const QStringList kKinds = {
    QStringLiteral("主按钮"), QStringLiteral("副按钮"), QStringLiteral("主图像"),
    QStringLiteral("副图像"), QStringLiteral("主标题"), QStringLiteral("副标题"),
};
const QString kChooseKind = QStringLiteral("选择要操作的控件");

}  // namespace

TForm24::TForm24() : Form(QStringLiteral("Form24"), QStringLiteral("快捷控件设置"))
{
    setColor(kGroupColour);
    const FontDef font = dialogFont();
    describeXpDialog(this, QSize(649, 427), {.font = font});

    // The groups tile the face. GroupBox3 runs from 8 to 326 and GroupBox4 from 328 to 641,
    // matching GroupBox2's 8 + 633 = 641, which leaves 8 pixels to the 649-wide edge. GroupBox2's
    // 274 + 145 = 419 likewise leaves 8 pixels to the 427-pixel height.
    GroupBox3 = groupAt(this, QStringLiteral("GroupBox3"), QStringLiteral("属性设置："), {8, 32, 318, 241});
    Label1 = labelAt(GroupBox3, QStringLiteral("Label1"), QStringLiteral("显示："), 16, 44);
    ComboBox1 = listAt(GroupBox3, QStringLiteral("ComboBox1"), kKinds, QStringLiteral("控件选择"), kChooseKind, 60, 40,
                       90);
    ComboBox2 = listAt(GroupBox3, QStringLiteral("ComboBox2"), counting(10), QStringLiteral("个数"),
                       QStringLiteral("显示的个数"), 158, 40, 60);
    Label20 = labelAt(GroupBox3, QStringLiteral("Label20"), QStringLiteral("个"), 224, 44);
    Button1 = okAt(GroupBox3, QStringLiteral("Button1"), 252, 38);
    // A sunken horizontal rule at y 84, between the show row at y 40 and the property row at y
    // 110.
    Bevel1 = named(new QFrame(GroupBox3), QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(12, 84, 294, 4);
    ComboBox4 = listAt(GroupBox3, QStringLiteral("ComboBox4"),
                       {QStringLiteral("按钮控件"), QStringLiteral("图像控件"), QStringLiteral("标题控件")},
                       QStringLiteral("选择控件"), kChooseKind, 16, 110, 90);
    ComboBox5 = listAt(GroupBox3, QStringLiteral("ComboBox5"),
                       {QStringLiteral("字体设置"), QStringLiteral("转换字体"), QStringLiteral("经过音效"),
                        QStringLiteral("点击音效"), QStringLiteral("自动大小"), QStringLiteral("自动缩放"),
                        QStringLiteral("手形鼠标"), QStringLiteral("透明"), QStringLiteral("删除")},
                       QStringLiteral("属性选择"), QStringLiteral("请选择要设置的属性"), 114, 110, 90);
    // Sits under the property list ComboBox5; both start at x 114.
    CheckBox1 = checkBox(GroupBox3, QStringLiteral("CheckBox1"), QStringLiteral("反值"),
                         QStringLiteral("选中为相反的属性值"), 114, 146, 60, 19);
    Button2 = okAt(GroupBox3, QStringLiteral("Button2"), 252, 108);
    SpeedButton3 = layoutButtonAt(GroupBox3, QStringLiteral("SpeedButton3"), false);

    GroupBox4 = groupAt(this, QStringLiteral("GroupBox4"), QStringLiteral("大小设置："), {328, 32, 313, 241});
    Label6 = labelAt(GroupBox4, QStringLiteral("Label6"), QStringLiteral("大小："), 16, 44);
    ComboBox3 = listAt(GroupBox4, QStringLiteral("ComboBox3"), kKinds, QStringLiteral("控件选择"), kChooseKind, 60, 40,
                       90);
    Label2 = labelAt(GroupBox4, QStringLiteral("Label2"), QStringLiteral("高度："), 16, 92, false);
    Edit1 = editAt(GroupBox4, QStringLiteral("Edit1"), QStringLiteral("控件的Heigh值,以像素为单位"), 60, 88);
    Label3 = labelAt(GroupBox4, QStringLiteral("Label3"), QStringLiteral("宽度："), 120, 92, false);
    Edit2 = editAt(GroupBox4, QStringLiteral("Edit2"), QStringLiteral("控件的Width值,以像素为单位"), 164, 88);
    Button3 = okAt(GroupBox4, QStringLiteral("Button3"), 248, 86);
    SpeedButton4 = layoutButtonAt(GroupBox4, QStringLiteral("SpeedButton4"), false);

    GroupBox2 = groupAt(this, QStringLiteral("GroupBox2"), QStringLiteral("排列设置："), {8, 274, 633, 145});
    Label7 = labelAt(GroupBox2, QStringLiteral("Label7"), QStringLiteral("所有"), 16, 44, false);
    ComboBox6 = listAt(GroupBox2, QStringLiteral("ComboBox6"), kKinds, QStringLiteral("控件选择"), kChooseKind, 48, 40,
                       90);
    Label8 = labelAt(GroupBox2, QStringLiteral("Label8"), QStringLiteral("在"), 146, 44, false);
    Label10 = labelAt(GroupBox2, QStringLiteral("Label10"), QStringLiteral("顶距:"), 170, 44, false);
    Edit6 = editAt(GroupBox2, QStringLiteral("Edit6"), QStringLiteral("第一个控件与主窗体最顶端的距离"), 206, 40);
    Label19 = labelAt(GroupBox2, QStringLiteral("Label19"), QStringLiteral("像素"), 256, 44, false);
    Label9 = labelAt(GroupBox2, QStringLiteral("Label9"), QStringLiteral("左距:"), 292, 44, false);
    Edit5 = editAt(GroupBox2, QStringLiteral("Edit5"), QStringLiteral("第一个控件与主窗体最左边的距离"), 328, 40);
    Label18 = labelAt(GroupBox2, QStringLiteral("Label18"), QStringLiteral("像素"), 378, 44, false);
    Label11 = labelAt(GroupBox2, QStringLiteral("Label11"), QStringLiteral("开始每行显示"), 414, 44, false);
    ComboBox8 = listAt(GroupBox2, QStringLiteral("ComboBox8"), counting(10), QStringLiteral("个数"),
                       QStringLiteral("每行控件的个数"), 502, 40, 60);
    Label13 = labelAt(GroupBox2, QStringLiteral("Label13"), QStringLiteral("各控件间隔"), 16, 92, false);
    Label15 = labelAt(GroupBox2, QStringLiteral("Label15"), QStringLiteral("顶距:"), 170, 92, false);
    Edit8 = editAt(GroupBox2, QStringLiteral("Edit8"), QStringLiteral("控件与控件的顶端距离"), 206, 88);
    Label17 = labelAt(GroupBox2, QStringLiteral("Label17"), QStringLiteral("像素"), 256, 92, false);
    Label14 = labelAt(GroupBox2, QStringLiteral("Label14"), QStringLiteral("左距:"), 292, 92, false);
    Edit7 = editAt(GroupBox2, QStringLiteral("Edit7"), QStringLiteral("控件与控件的左边距离"), 328, 88);
    Label16 = labelAt(GroupBox2, QStringLiteral("Label16"), QStringLiteral("像素"), 378, 92, false);
    Button4 = okAt(GroupBox2, QStringLiteral("Button4"), 512, 86);
    SpeedButton1 = layoutButtonAt(GroupBox2, QStringLiteral("SpeedButton1"), true);

    // The held fonts start as the dialog's own.
    SpeedButton2 = named(new SpeedButton(this), QStringLiteral("SpeedButton2"));
    SpeedButton2->setFont(font);
    SpeedButton2->hide();
    Label4 = named(new Label(this), QStringLiteral("Label4"));
    Label4->setFont(font);
    Label4->hide();
    Image1 = named(new Image(this), QStringLiteral("Image1"));
    // Image1 gets no font and no content here; it is only created hidden.
    Image1->hide();

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("属性设置"));
    N2 = PopupMenu1->addItem(QStringLiteral("N2"), QStringLiteral("大小设置"));
    N3 = PopupMenu1->addItem(QStringLiteral("N3"), QStringLiteral("排列设置"));
    // The separator item N4 is not kept in a field and gets no handler.
    PopupMenu1->addItem(QStringLiteral("N4"), QString())->setSeparator(true);
    N5 = PopupMenu1->addItem(QStringLiteral("N5"), QStringLiteral("全部显示"));

    // Only the five kind and type lists get change handlers; the count lists ComboBox2 and
    // ComboBox8 and all the edits have none.
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    ComboBox3->onChange = [this] { ComboBox3Change(); };
    ComboBox6->onChange = [this] { ComboBox6Change(); };
    ComboBox4->onChange = [this] { ComboBox4Change(); };
    ComboBox5->onChange = [this] { ComboBox5Change(); };
    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    Button3->events.onClick = [this] { Button3Click(); };
    Button4->events.onClick = [this] { Button4Click(); };
    // SpeedButton2 is not wired; it only holds a font.
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    SpeedButton3->events.onClick = [this] { SpeedButton3Click(); };
    SpeedButton4->events.onClick = [this] { SpeedButton4Click(); };
    N1->onClick = [this] { N1Click(); };
    N2->onClick = [this] { N2Click(); };
    N3->onClick = [this] { N3Click(); };
    N5->onClick = [this] { N5Click(); };
    // The close action is not passed on, so FormClose cannot change how the close ends.
    onClose = [this](CloseAction&) { FormClose(); };
}
