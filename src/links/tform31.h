#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

// The link data conversion "数据转换：": copies the page file of the main element that the link
// editor shows to another main element of another kind, or opens the link editor on the element
// chosen in the list.
class TForm31 : public Form {
public:
    TForm31();

    Label* Label2;        // "当前控件连接数据转换到："
    ComboBox* ComboBox1;  // the target: "主按钮1" .. "主按钮10", "主图像1" .., "主标题1" ..
    Button* Button2;      // "查  看"
    Label* Label3;        // the status line
    Button* Button1;      // "转  换"
    Label* Label1;        // hidden: the source, as the link editor's caption names it
    Label* Label4;        // hidden: the target's section name
    Memo* Memo1;          // hidden: the page file's text

    void Button1Click();
    void Button2Click();
    void ComboBox1Change();
    void FormClose();
};

extern TForm31* Form31;
