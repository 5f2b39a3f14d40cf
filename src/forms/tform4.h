#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/shape.h"

// The general settings dialog "一般设置": one element's exact size and place and, for titles
// and buttons, its caption and a colour. The opener writes the element's target name into the
// caption ("标题栏设置：" for the title bar), by which OK finds the element.
class TForm4 : public Form {
public:
    TForm4();

    PageControl* PageControl1;
    TabSheet* TabSheet1;  // "大小"
    GroupBox* GroupBox1;  // "大小设置，数值一般不超过800："
    Label* Label1;        // "高度："
    Edit* Edit1;          // height
    Label* Label2;        // "宽度："
    Edit* Edit2;          // width
    Label* Label3;        // "顶距："
    Edit* Edit3;          // top
    Label* Label4;        // "左距："
    Edit* Edit4;          // left
    TabSheet* TabSheet2;  // "标题"
    GroupBox* GroupBox2;  // "标题设置："
    Label* Label5;        // "标题："
    Edit* Edit5;          // caption
    Label* Label6;        // "方式："
    ComboBox* ComboBox1;  // glyph placement: "bottom", "left", "right", "top"
    Shape* Shape1;        // the colour swatch
    Button* BitBtn1;      // "确  定"

    // OK writes the fields into the target's section and applies them; every close gives the
    // designed window back, undoes the opener's layout changes and centres the dialog. A press
    // on the swatch picks its colour in the colour dialog.
    void BitBtn1Click();
    void FormClose();
    void Shape1MouseDown();
};

extern TForm4* Form4;
