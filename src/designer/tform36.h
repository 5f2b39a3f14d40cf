#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"

// The New dialog "新建": the album type of the new interface and whether the link settings and
// the shared text are cleared with the old one.
class TForm36 : public Form {
public:
    TForm36();

    GroupBox* GroupBox1;        // "相册类型："
    RadioButton* RadioButton1;  // "硬盘版相册"
    RadioButton* RadioButton2;  // "光盘版相册"
    Image* Image1;              // picture of the hard-disk album
    Image* Image2;              // picture of the CD album
    CheckBox* CheckBox1;        // "清除连接设置及共享文本"
    Button* BitBtn1;            // "确  定"
    Button* BitBtn2;            // "取  消"

    void BitBtn1Click();
    void BitBtn2Click();
    void Image1Click();
    void Image2Click();
    void FormClose();
};

extern TForm36* Form36;
