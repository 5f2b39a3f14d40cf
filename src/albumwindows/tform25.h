#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/scroll_bar.h"

// The other settings "其它设置：" ([form25]): the switches' start states, the start element, the
// album windows' opacity and the played album's remaining options. The designer's "其它设置"
// fills it.
class TForm25 : public Form {
public:
    TForm25();

    GroupBox* GroupBox1;     // "主要设置："
    CheckBox* CheckBox5;     // "开始时启动音乐", [form25] "checkbox9"
    CheckBox* CheckBox6;     // "开始时启动提示音", "checkbox6"
    CheckBox* CheckBox7;     // "开始时启动连接", "checkbox7"
    CheckBox* CheckBox8;     // "开始时自动激活", "checkbox8"
    Label* Label2;           // "启动时哪个按钮先按下："
    ComboBox* ComboBox1;     // "down": "隐藏", "主按钮1".."主按钮10", "主图像1".., "主标题1"..
    GroupBox* GroupBox2;     // "次要设置："
    CheckBox* XP_CheckBox1;  // "使gif图片不闪烁", "gif"
    CheckBox* CheckBox1;     // "窗体总在最前面", hidden, "checkbox1"
    CheckBox* CheckBox2;     // "软件不显示在任务栏上", "checkbox2"
    CheckBox* CheckBox3;     // "记录软件当前使用的介面", "checkbox3"
    CheckBox* CheckBox4;     // "软件关闭时记录当前所在位置及系统设置", "checkbox4"
    Label* Label1;           // "窗体透明度："
    ScrollBar* ScrollBar1;   // the album windows' opacity 0 .. 255, "checkbox5"
    Button* BitBtn2;         // "退  出"
    Button* BitBtn1;         // "确  定"

    // Every change of the bar shows its opacity on the album windows at once.
    void ScrollBar1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();
};

extern TForm25* Form25;
