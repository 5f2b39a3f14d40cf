#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/ole_container_box.h"

// The attachment maker "附件制作": an object embedded in the container is saved as one of the
// album's three attachment files in the program folder.
class TForm19 : public Form {
public:
    TForm19();

    GroupBox* GroupBox1;             // "输入文件："
    Button* Button1;                 // "打   开"
    RadioButton* RadioButton2;       // "作为附件一": "\soft.dat"
    RadioButton* RadioButton3;       // "作为附件二": "\soft2.dat"
    RadioButton* RadioButton1;       // "作为屏幕保护": "\egis.dat"
    OleContainerBox* OleContainer1;  // the object; a double click runs it
    Button* BitBtn1;                 // "退  出"
    Button* BitBtn2;                 // "确  定"

    void Button1Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void FormClose();
};

extern TForm19* Form19;
