#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/shape.h"

// The shared text settings "共享文本设置": the text box's size and place, its background
// colour, text alignment, bevel and scroll bars, and the way to the shared text it shows first.
class TForm16 : public Form {
public:
    TForm16();

    PageControl* PageControl1;
    TabSheet* TabSheet1;  // "大小位置"
    TabSheet* TabSheet2;  // "其它设置"
    GroupBox* GroupBox1;  // "大小位置设置，数值一般不超过800："
    Label* Label1;        // "高度："
    Label* Label2;        // "宽度："
    Label* Label3;        // "顶距："
    Label* Label4;        // "左距："
    Edit* Edit1;          // height
    Edit* Edit2;          // width
    Edit* Edit3;          // top
    Edit* Edit4;          // left
    Label* Label5;        // "窗体颜色："
    Shape* Shape1;        // the background colour, its fill colour
    Label* Label6;        // "字体位置："
    ComboBox* ComboBox1;  // "左边", "居中", "右边"
    Label* Label7;        // "窗体外形："
    ComboBox* ComboBox2;  // "Flat", "None", "Soft", "Tile"
    Label* Label8;        // "滚动条："
    ComboBox* ComboBox3;  // "Both", "Horizontal", "None", "Vertical"
    Button* Button1;      // "原始文本"
    Button* BitBtn1;      // "确  定"

    void Shape1MouseDown();
    void Button1Click();
    void BitBtn1Click();
    void FormClose();
};

extern TForm16* Form16;
