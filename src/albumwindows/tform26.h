#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

// The full-screen settings "全屏设置：": the screen resolution a played album asks for ([forms]
// "part") and whether the window settings stop offering this dialog ("hint"). Its OK switches
// the display at once.
class TForm26 : public Form {
public:
    TForm26();

    Label* Label1;        // the prompt
    ComboBox* ComboBox1;  // "无变化", "640*480", "800*600", "1024*768"
    CheckBox* CheckBox1;  // "不再提示"
    Button* BitBtn2;      // "取  消"
    Button* BitBtn1;      // "确  定"
    Label* Label2;        // hidden: the screen width measured last
    Label* Label3;        // hidden: the screen height measured last

    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();
};

extern TForm26* Form26;
