#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"

// The window-adjustment settings "窗体调节设置：": how far the main window's window adjust widens
// it to the right and lengthens it downwards ([form20]), which decoration it then shows and
// whether the windows keep centred. The left half holds the rightward settings, the right half
// the downward ones; the main window's "调节设置" fills it.
class TForm20 : public Form {
public:
    TForm20();

    GroupBox* GroupBox1;  // rightwards
    CheckBox* CheckBox1;  // "窗体向右伸展", [form20] "right"
    Label* Label1;        // "伸展长度："
    Edit* Edit1;          // "extent"
    Label* Label3;        // "点击窗体调节按钮后以下控件会出现："
    ComboBox* ComboBox1;  // "appear": "空白", "装饰图像1".."装饰图像5", "装饰框架1".."装饰框架5"
    CheckBox* CheckBox2;  // "窗体大小变化后自动调节位置", "move"
    GroupBox* GroupBox2;  // downwards
    CheckBox* CheckBox3;  // "窗体向下伸展", "down"
    Label* Label2;        // "伸展长度："
    Edit* Edit2;          // "extent2"
    Label* Label4;        // "点击窗体调节按钮后以下控件会出现："
    ComboBox* ComboBox2;  // "appear2"
    CheckBox* CheckBox4;  // "窗体大小变化后自动调节位置", "move2"
    Button* BitBtn1;      // "退  出"
    Button* BitBtn2;      // "确  定"

    // Each direction's box enables the controls of its half.
    void CheckBox1Click();
    void CheckBox3Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void FormClose();
};

extern TForm20* Form20;
