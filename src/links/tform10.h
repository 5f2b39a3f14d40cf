#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"

#include <array>

// The association settings "关联设置：": which other sub families follow a main element, and
// which page set the page buttons follow ([form10] of the interface file). CheckBoxes[k] is
// CheckBox<k>, for [form10] "checkbox<k>"; index 0 is unused.
class TForm10 : public Form {
public:
    TForm10();

    GroupBox* GroupBox1;  // "请选择关联："
    std::array<CheckBox*, 7> CheckBoxes{};
    CheckBox* CheckBox1;  // "按钮与图像关联"
    CheckBox* CheckBox2;  // "按钮与标题关联"
    CheckBox* CheckBox3;  // "图像与按钮关联"
    CheckBox* CheckBox4;  // "图像与标题关联"
    CheckBox* CheckBox5;  // "标题与按钮关联"
    CheckBox* CheckBox6;  // "标题与图像关联"
    GroupBox* GroupBox2;  // "页转换配置："
    Label* Label1;        // "页转换参照对象："
    ComboBox* ComboBox1;  // "默认", "主按钮", "主图像", "主标题": [form10] "page"
    Button* BitBtn2;      // "确  定"

    void FormActivate();
    void BitBtn2Click();
    void FormClose();
};

extern TForm10* Form10;
