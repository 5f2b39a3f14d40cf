/*
 * Lays out the sprite window's settings on two tab pages. The first page holds the start offset
 * from the main window, the drag-along switch and the start picture. The second page edits the
 * path one record at a time, each record being a start, a target and a picture. It has buttons to
 * step through, add, delete and test-run records, plus the movement mode and the step time. The
 * constructor only creates controls and wires activation, closing and every button to the form's
 * handlers.
 */
#include "albumwindows/tform30.h"

#include "forms/form_parts.h"

TForm30* Form30 = nullptr;

using namespace formparts;

TForm30::TForm30() : Form(QStringLiteral("Form30"), QStringLiteral("一般设置："))
{
    describeXpDialog(this, QSize(300, 300), {.font = dialogFont()});

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setBounds(6, 30, 288, 230);
    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("一般设置")), QStringLiteral("TabSheet1"));
    GroupBox1 = groupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("起始位置，数值一般不超过800："),
                         QRect(4, 4, 272, 190));
    // The labels keep no member pointer; only their object names identify them.
    transparentLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("顶距："), 12, 32);
    Edit3 = edit(GroupBox1, QStringLiteral("Edit3"), QStringLiteral("起始位置与主窗体最顶端的距离"), 56, 28);
    transparentLabel(GroupBox1, QStringLiteral("Label4"), QStringLiteral("左距："), 136, 32);
    Edit4 = edit(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("起始位置与主窗体最左端的距离"), 180, 28);
    CheckBox1 = checkBox(GroupBox1, QStringLiteral("CheckBox1"), QStringLiteral("与主窗体一起拖动"),
                         QStringLiteral("选中后，拖动框架图像时主窗体跟随移动"), 12, 68);
    transparentLabel(GroupBox1, QStringLiteral("Label5"), QStringLiteral("加入图片："), 12, 104);
    // Edit5 is 180 wide so that a path fits to the left of the open button at x 198.
    Edit5 = edit(GroupBox1, QStringLiteral("Edit5"), QStringLiteral("图片路径，必须是BMP格式的图片。"), 12, 126, 180);
    SpeedButton1 = speedButton(GroupBox1, QStringLiteral("SpeedButton1"), QStringLiteral("打  开"),
                               QStringLiteral("选择起始图片"), 198, 125, 62, 23);

    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("移动设置")), QStringLiteral("TabSheet2"));
    GroupBox2 = groupBox(TabSheet2, QStringLiteral("GroupBox2"), QStringLiteral("移动设置："), QRect(4, 4, 272, 190));
    transparentLabel(GroupBox2, QStringLiteral("Label1"), QStringLiteral("由位置"), 8, 24);
    transparentLabel(GroupBox2, QStringLiteral("Label6"), QStringLiteral("Top:"), 56, 24);
    // The record's start fields are disabled just below, since they show where the current record
    // begins and take no typing.
    Edit1 = edit(GroupBox2, QStringLiteral("Edit1"), QStringLiteral("当前记录的起始顶距"), 88, 20, 56);
    transparentLabel(GroupBox2, QStringLiteral("Label7"), QStringLiteral("left:"), 152, 24);
    Edit2 = edit(GroupBox2, QStringLiteral("Edit2"), QStringLiteral("当前记录的起始左距"), 184, 20, 56);
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    transparentLabel(GroupBox2, QStringLiteral("Label2"), QStringLiteral("移动到"), 8, 52);
    transparentLabel(GroupBox2, QStringLiteral("Label8"), QStringLiteral("Top:"), 56, 52);
    // Target top and left, together with Edit9's picture, are the parts of a record that can be
    // typed.
    Edit6 = edit(GroupBox2, QStringLiteral("Edit6"), QStringLiteral("移动到的顶距"), 88, 48, 56);
    transparentLabel(GroupBox2, QStringLiteral("Label9"), QStringLiteral("left:"), 152, 52);
    Edit7 = edit(GroupBox2, QStringLiteral("Edit7"), QStringLiteral("移动到的左距"), 184, 48, 56);
    transparentLabel(GroupBox2, QStringLiteral("Label10"), QStringLiteral("加入图片："), 8, 80);
    Edit9 = edit(GroupBox2, QStringLiteral("Edit9"), QStringLiteral("BMP图片的路径，每达到当前位置时转换的图片。"), 72,
                 76, 124);
    SpeedButton4 = speedButton(GroupBox2, QStringLiteral("SpeedButton4"), QStringLiteral("打  开"),
                               QStringLiteral("选择图片"), 202, 75, 62, 23);
    // The record row runs delete, previous, test run, next and add, and the three 32-pixel buttons
    // carry only symbols.
    Button2 = button(GroupBox2, QStringLiteral("Button2"), QStringLiteral("删除记录"), 8, 106, 70);
    Button2->setHint(QStringLiteral("删除最后一次移动位置记录"));
    SpeedButton2 = speedButton(GroupBox2, QStringLiteral("SpeedButton2"), QStringLiteral("<<"),
                               QStringLiteral("前一记录"), 84, 107, 32, 23);
    SpeedButton5 = speedButton(GroupBox2, QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("试运行"),
                               118, 107, 32, 23);
    SpeedButton3 = speedButton(GroupBox2, QStringLiteral("SpeedButton3"), QStringLiteral(">>"),
                               QStringLiteral("后一记录"), 152, 107, 32, 23);
    Button1 = button(GroupBox2, QStringLiteral("Button1"), QStringLiteral("添加记录"), 190, 106, 70);
    Button1->setHint(QStringLiteral("添加当前移动位置记录"));
    transparentLabel(GroupBox2, QStringLiteral("Label11"), QStringLiteral("移动方式："), 8, 142);
    // The item index is the [move] mode the walk reads. Mode 0 stops after one pass, 1 jumps back
    // to the start and walks again, and 2 walks back and forth.
    ComboBox1 = dropDownList(GroupBox2, QStringLiteral("ComboBox1"),
                             {QStringLiteral("只移动一次"), QStringLiteral("反复移动"), QStringLiteral("来回反复移动")},
                             QStringLiteral("移动的方式"), 72, 138, 110);
    transparentLabel(GroupBox2, QStringLiteral("Label12"), QStringLiteral("移动速度："), 8, 166);
    // This time becomes the interval of both stepping timers of the walk. They move the window one
    // pixel per axis per tick, so larger numbers make a slower walk.
    Edit8 = edit(GroupBox2, QStringLiteral("Edit8"), QStringLiteral("数字越大速度越慢。"), 72, 162, 60);
    transparentLabel(GroupBox2, QStringLiteral("Label13"), QStringLiteral("毫秒"), 138, 166);

    // This is the only bottom button; there is no cancel.
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 218, 268);

    // The sprite window's FormActivate skips its walk setup while this dialog is visible.
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    SpeedButton4->events.onClick = [this] { SpeedButton4Click(); };
    SpeedButton2->events.onClick = [this] { SpeedButton2Click(); };
    SpeedButton3->events.onClick = [this] { SpeedButton3Click(); };
    SpeedButton5->events.onClick = [this] { SpeedButton5Click(); };
    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
}
