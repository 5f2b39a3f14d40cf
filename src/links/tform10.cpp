/*
 * Builds the association settings window: a group of six check boxes, one per pairing of main kind
 * and followed family, a drop-down list of four page-change references, and a confirm button. The
 * button's click and the window's activation and closing are wired to TForm10's own handlers. The
 * boxes are reachable both through the CheckBoxes array and through their named members.
 */
#include "links/tform10.h"

#include "forms/form_parts.h"

TForm10* Form10 = nullptr;

using namespace formparts;

TForm10::TForm10() : Form(QStringLiteral("Form10"), QStringLiteral("关联设置："))
{
    describeXpDialog(this, QSize(330, 262));

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("请选择关联："), QRect(12, 32, 306, 112));
    // One row per main kind; the main element, the family it then drives, and whose link
    // settings that family takes.
    const struct {
        const char* caption;
        const char* hint;
    } boxes[] = {
        {"按钮与图像关联", "主按钮同时控制副图像的连接，起主图像的作用，所以必须设置相应主图像的连接设置"},
        {"按钮与标题关联", "主按钮同时控制副标题的连接，起主标题的作用，所以必须设置相应主标题的连接设置"},
        {"图像与按钮关联", "主图像同时控制副按钮的连接，起主按钮的作用，所以必须设置相应主按钮的连接设置"},
        {"图像与标题关联", "主图像同时控制副标题的连接，起主标题的作用，所以必须设置相应主标题的连接设置"},
        {"标题与按钮关联", "主标题同时控制副按钮的连接，起主按钮的作用，所以必须设置相应主按钮的连接设置"},
        {"标题与图像关联", "主标题同时控制副图像的连接，起主图像的作用，所以必须设置相应主图像的连接设置"},
    };
    // The boxes fill two columns and three rows: an odd k goes in the left column at x 24, an even
    // k in the right at x 164, and y is 24 + (k - 1) / 2 * 28. For example, k = 4 gives x 164 and
    // y 24 + 1 * 28 = 52.
    for (int k = 1; k <= 6; ++k) {
        CheckBoxes[k] = checkBox(GroupBox1, QStringLiteral("CheckBox%1").arg(k),
                                 QString::fromUtf8(boxes[k - 1].caption), QString::fromUtf8(boxes[k - 1].hint),
                                 k % 2 == 1 ? 24 : 164, 24 + (k - 1) / 2 * 28, 130, 20);
    }
    // These named members point to the same boxes as CheckBoxes[1] .. [6], so code using either
    // form reaches the same control. CheckBoxes[0] stays null because the array is
    // value-initialised.
    CheckBox1 = CheckBoxes[1];
    CheckBox2 = CheckBoxes[2];
    CheckBox3 = CheckBoxes[3];
    CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5];
    CheckBox6 = CheckBoxes[6];

    GroupBox2 = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("页转换配置："), QRect(12, 152, 306, 60));
    Label1 = label(GroupBox2, QStringLiteral("Label1"), QStringLiteral("页转换参照对象："), 24, 28);
    ComboBox1 = dropDownList(
        GroupBox2, QStringLiteral("ComboBox1"),
        {QStringLiteral("默认"), QStringLiteral("主按钮"), QStringLiteral("主图像"), QStringLiteral("主标题")},
        QStringLiteral("当使用了关联设置以后,必须把参照对象设为对应的控件."), 144, 24, 130, 22);
    // A fresh window starts on item 0, "默认".
    ComboBox1->setItemIndex(0);

    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 120, 222, 90, 28);

    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
