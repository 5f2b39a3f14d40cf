/*
 * Lays out the other-settings dialog with a main box, a secondary box and two buttons. The main
 * box holds four start-state switches and the start-element drop-down. The secondary box holds
 * display switches and an opacity bar. Only the bar reacts to changes as they happen; the switches
 * and the drop-down have no handlers wired here.
 */
#include "albumwindows/tform25.h"

#include "forms/form_parts.h"
#include "platform/handler_guard.h"

TForm25* Form25 = nullptr;

using namespace formparts;

namespace {

// There are thirty-one items: index 0 hides, 1..10 are main buttons 1..10, 11..20 are main images
// 1..10 and 21..30 are main titles 1..10.
QStringList startElementItems()
{
    QStringList items{QStringLiteral("隐藏")};
    // The kind names are narrow literals read with fromUtf8, so they depend on the source being
    // saved as UTF-8.
    for (const char* kind : {"主按钮", "主图像", "主标题"}) {
        for (int i = 1; i <= 10; ++i)
            items << QString::fromUtf8(kind) + QString::number(i);
    }
    return items;
}

}  // namespace

TForm25::TForm25() : Form(QStringLiteral("Form25"), QStringLiteral("其它设置："))
{
    describeXpDialog(this, QSize(530, 300), {.font = dialogFont()});

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("主要设置："), QRect(8, 32, 200, 224));
    CheckBox5 = checkBox(GroupBox1, QStringLiteral("CheckBox5"), QStringLiteral("开始时启动音乐"),
                         QStringLiteral("程序运行时播放音乐"), 12, 24, 180);
    CheckBox6 = checkBox(GroupBox1, QStringLiteral("CheckBox6"), QStringLiteral("开始时启动提示音"),
                         QStringLiteral("程序运行时可以使用提示音"), 12, 52, 180);
    CheckBox7 = checkBox(GroupBox1, QStringLiteral("CheckBox7"), QStringLiteral("开始时启动连接"),
                         QStringLiteral("选中后，以其它外部程序打开连接文件，否则以内建浏览器观看图片。"), 12, 80, 180);
    CheckBox8 = checkBox(GroupBox1, QStringLiteral("CheckBox8"), QStringLiteral("开始时自动激活"),
                         QStringLiteral("选中后，点击副按钮时立即打开连接的图片。"), 12, 108, 180);
    Label2 = transparentLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("启动时哪个按钮先按下："), 12, 146);
    ComboBox1 = dropDownList(GroupBox1, QStringLiteral("ComboBox1"), startElementItems(),
                             QStringLiteral("启动时先按下的主控件"), 12, 170, 170);

    GroupBox2 = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("次要设置："), QRect(216, 32, 306, 224));
    XP_CheckBox1 = checkBox(GroupBox2, QStringLiteral("XP_CheckBox1"), QStringLiteral("使gif图片不闪烁"),
                            QStringLiteral("使用此项后软件运行速度会变慢"), 12, 24, 290);
    // CheckBox1 shares XP_CheckBox1's spot and is hidden at once, so only the gif switch shows
    // there while CheckBox1 still keeps its checked state.
    CheckBox1 = checkBox(GroupBox2, QStringLiteral("CheckBox1"), QStringLiteral("窗体总在最前面"), QString(), 12, 24,
                         290);
    CheckBox1->hide();
    CheckBox2 = checkBox(GroupBox2, QStringLiteral("CheckBox2"), QStringLiteral("软件不显示在任务栏上"),
                         QStringLiteral("程序运行后会以小图标显示"), 12, 52, 290);
    CheckBox3 = checkBox(GroupBox2, QStringLiteral("CheckBox3"), QStringLiteral("记录软件当前使用的介面"),
                         QStringLiteral("程序退出时自动记录当前使用的介面，下次启动时以该介面显示。"), 12, 80, 290);
    CheckBox4 = checkBox(GroupBox2, QStringLiteral("CheckBox4"), QStringLiteral("软件关闭时记录当前所在位置及系统设置"),
                         QStringLiteral("程序退出时记录当前的系统设置跟位置，下次启动时载入。"), 12, 108, 290);
    Label1 = transparentLabel(GroupBox2, QStringLiteral("Label1"), QStringLiteral("窗体透明度："), 12, 156);
    // The bar has no formparts helper, so its name, range, start position, hint and bounds are
    // each set by hand below.
    ScrollBar1 = named(new ScrollBar(Qt::Horizontal, GroupBox2), QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(0, 255);
    // The bar starts at the top of its range, the fully opaque end.
    ScrollBar1->setPosition(255);
    ScrollBar1->setHint(QStringLiteral("窗体的透明度，此设置在windows98下无效"));
    ScrollBar1->setBounds(12, 180, 282, 17);

    // The names run opposite to the places: BitBtn2 is exit on the left and BitBtn1 is OK on the
    // right.
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("退  出"), 362, 264);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 446, 264);

    // The bar's Change: every new position, whoever sets it.
    QObject::connect(ScrollBar1, &QScrollBar::valueChanged, ScrollBar1,
                     [this] { runGuarded([this] { ScrollBar1Change(); }); });
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
