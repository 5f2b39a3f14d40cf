#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/speed_button.h"

// The sprite window's settings "一般设置：": its start place, start picture and drag-along flag,
// and its path ([move]), built record by record and tried out while the dialog is open. Records
// are written at once; the general settings by "确  定".
class TForm30 : public Form {
public:
    TForm30();

    PageControl* PageControl1;
    TabSheet* TabSheet1;        // "一般设置"
    GroupBox* GroupBox1;        // "起始位置，数值一般不超过800："
    Edit* Edit3;                // start top, [move] "move0.top"
    Edit* Edit4;                // start left, "move0.left"
    CheckBox* CheckBox1;        // "与主窗体一起拖动", [rimform] "go"
    Edit* Edit5;                // start picture, "pic0"
    SpeedButton* SpeedButton1;  // "打  开": picks the start picture
    TabSheet* TabSheet2;        // "移动设置"
    GroupBox* GroupBox2;        // "移动设置："
    Edit* Edit1;                // the record's start, top (disabled)
    Edit* Edit2;                // the record's start, left (disabled)
    Edit* Edit6;                // the record's target, top
    Edit* Edit7;                // the record's target, left
    Edit* Edit9;                // the record's picture
    SpeedButton* SpeedButton4;  // "打  开": picks the record's picture
    Button* Button2;            // "删除记录"
    SpeedButton* SpeedButton2;  // "<<"
    SpeedButton* SpeedButton5;  // ">" starts the test run, "||" stops it
    SpeedButton* SpeedButton3;  // ">>"
    Button* Button1;            // "添加记录"
    ComboBox* ComboBox1;        // "只移动一次", "反复移动", "来回反复移动": [move] "mode"
    Edit* Edit8;                // step time in ms, [move] "time"
    Button* BitBtn1;            // "确  定"

    void SpeedButton1Click();
    void SpeedButton4Click();
    void Button1Click();
    void Button2Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void BitBtn1Click();
    void FormActivate();
    void FormClose();
};

extern TForm30* Form30;
