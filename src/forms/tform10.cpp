/*
 * Builds the borderless, always-on-top "关联设置：" dialog, which holds six link check boxes in two
 * columns, a drop-down of page-transition reference objects and an OK button. The constructor
 * creates every control with its form or group box as parent. It fills CheckBoxes and the numbered
 * CheckBox fields from one table, then binds the OK click, activation and close to the form's
 * handlers.
 */
#include "forms/tform10.h"

#include "platform/controls/xp_frame.h"

// Starts null, and nothing in this file assigns it.
TForm10* Form10 = nullptr;

namespace {

// Sets the object name and hands back the same pointer, so a control can be created, named and
// stored in one expression.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm10::TForm10() : Form(QStringLiteral("Form10"), QStringLiteral("关联设置："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(330, 262);
    // The frame is parented to the form and its pointer is not kept.
    new XpFrame(this);

    GroupBox1 = named(new GroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("请选择关联："));
    GroupBox1->setBounds(12, 32, 306, 112);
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
    // CheckBoxes is used from index 1 to 6 while the caption table starts at 0, hence k - 1 for
    // the text.
    for (int k = 1; k <= 6; ++k) {
        CheckBox* box = named(new CheckBox(GroupBox1), QStringLiteral("CheckBox%1").arg(k));
        box->setCaption(QString::fromUtf8(boxes[k - 1].caption));
        box->setHint(QString::fromUtf8(boxes[k - 1].hint));
        // Odd k go to the left column (x 24) and even k to the right (x 164), two to a row, 28 px
        // apart; for example k = 4 gives x 164, row (4 - 1) / 2 = 1 and y 52, while k = 5 gives x
        // 24 and y 80.
        box->setBounds(k % 2 == 1 ? 24 : 164, 24 + (k - 1) / 2 * 28, 130, 20);
        CheckBoxes[k] = box;
    }
    // The numbered fields point at the same objects as the array entries.
    CheckBox1 = CheckBoxes[1];
    CheckBox2 = CheckBoxes[2];
    CheckBox3 = CheckBoxes[3];
    CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5];
    CheckBox6 = CheckBoxes[6];

    GroupBox2 = named(new GroupBox(this), QStringLiteral("GroupBox2"));
    GroupBox2->setCaption(QStringLiteral("页转换配置："));
    GroupBox2->setBounds(12, 152, 306, 60);
    Label1 = named(new Label(GroupBox2), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("页转换参照对象："));
    Label1->move(24, 28);
    ComboBox1 = named(new ComboBox(GroupBox2), QStringLiteral("ComboBox1"));
    // A drop-down list only takes one of the listed items and no typed text.
    ComboBox1->setStyle(ComboBox::DropDownList);
    ComboBox1->setItems({QStringLiteral("默认"), QStringLiteral("主按钮"), QStringLiteral("主图像"), QStringLiteral("主标题")});
    // Index 0, "默认", is the selection until something else sets it.
    ComboBox1->setItemIndex(0);
    ComboBox1->setHint(QStringLiteral("当使用了关联设置以后,必须把参照对象设为对应的控件."));
    ComboBox1->setBounds(144, 24, 130, 22);

    BitBtn2 = named(new Button(this), QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("确  定"));
    BitBtn2->setBounds(120, 222, 90, 28);

    // The lambdas capture this, so the handlers run on this form.
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
