#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/shape.h"

// The picture-browser settings dialog "图像浏览器设置": the size and place of the main window's
// picture browser ([picshell]), its colour, the colours and pen widths of its outer and inner
// frames, and the size of the small browser window ([form22]). The browser's popup command
// "一般设置" fills it from the live controls.
class TForm23 : public Form {
public:
    TForm23();

    PageControl* PageControl1;
    TabSheet* TabSheet1;  // "大小"
    GroupBox* GroupBox1;  // "大小设置，数值一般不超过800："
    Label* Label1;        // "高度："
    Edit* Edit1;          // panel height
    Label* Label2;        // "宽度："
    Edit* Edit2;          // panel width
    Label* Label3;        // "顶距："
    Edit* Edit3;          // panel top
    Label* Label4;        // "左距："
    Edit* Edit4;          // panel left
    TabSheet* TabSheet2;  // "标题"
    GroupBox* GroupBox2;  // "标题设置："
    Label* Label5;        // "背景颜色:"
    Shape* Shape3;        // panel colour
    Label* Label6;        // "外框架颜色:"
    Shape* Shape1;        // outer frame colour
    Label* Label7;        // "内框架颜色:"
    Shape* Shape2;        // inner frame colour
    Label* Label8;        // "边线大小："
    Edit* Edit5;          // outer frame pen width
    Edit* Edit6;          // inner frame pen width
    TabSheet* TabSheet3;  // "小图像浏览器"
    GroupBox* GroupBox3;  // "大小设置，数值一般不超过800："
    Label* Label9;        // "高度："
    Edit* Edit7;          // small browser height
    Label* Label10;       // "宽度："
    Edit* Edit8;          // small browser width
    Button* BitBtn1;      // "确  定", shown over every page

    // OK writes [picshell] and [form22] and applies the browser's keys to the live panel; the
    // swatches pick their colours; every close gives the designer its windows back.
    void BitBtn1Click();
    void Shape1MouseDown();
    void Shape2MouseDown();
    void Shape3MouseDown();
    void FormClose();
};

extern TForm23* Form23;
