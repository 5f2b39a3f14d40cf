#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/speed_button.h"

#include <array>

// The interface list "介面转换": the six further interface files ("skins") that a finished album
// switches between, stored in [shell] "skins1" .. "skins6". Row k has the label "介面一：" ..,
// the path box Edit<k> and the pick button SpeedButton<k>; index 0 of the arrays is unused.
class TForm11 : public Form {
public:
    TForm11();

    GroupBox* GroupBox1;  // "请输入介面的路径："
    std::array<Label*, 7> Labels{};
    std::array<Edit*, 7> Edits{};
    std::array<SpeedButton*, 7> SpeedButtons{};
    Button* BitBtn1;  // "确  定"
    Button* Button1;  // "清  空"
    Button* BitBtn2;  // "退  出"

    Edit* Edit1;
    Edit* Edit2;
    Edit* Edit3;
    Edit* Edit4;
    Edit* Edit5;
    Edit* Edit6;

    void FormActivate();
    // "选择介面" of row 1 .. 6.
    void SpeedButtonClick(int row);
    void BitBtn1Click();
    void Button1Click();
    void BitBtn2Click();
    void FormClose();
};

extern TForm11* Form11;
