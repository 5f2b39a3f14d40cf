#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/timer.h"

// The picture list editor "页数设置框": the pictures of the page picture, one per page ([pages]),
// or, as "变化图像设置", those of the changing picture and its interval ([changeforpic]). The
// element under the mouse when it was opened decides which list it edits.
class TForm21 : public Form {
public:
    TForm21();

    GroupBox* GroupBox1;  // "请输入图片作为你的每一页：" or "请输入图片："
    ListBox* ListBox1;    // the stored paths of the pictures, in order
    ListBox* ListBox2;    // hidden: the lines being saved
    Panel* Panel1;        // the small picture browser
    Image* Image1;        // the preview of the entry chosen last
    Label* Label3;        // "当前共"
    Label* Label5;        // the number of entries
    Label* Label4;        // the unit: "页" or "张图片"
    Label* Label6;        // "图像转变间隔时间："
    Edit* Edit2;          // the changing picture's interval in milliseconds
    Button* Button1;      // "插  入"
    Button* Button2;      // "全  清"
    Button* Button3;      // "删  除"
    Button* BitBtn2;      // "确  定"
    Button* BitBtn1;      // "退  出"

    // Hidden: the full path of the picture just picked.
    // The save-file helper may replace it with the path of a copy inside the program folder, or
    // empty it.
    Edit* Edit3;

    Timer* Timer1;  // saves one entry per tick
    Timer* Timer3;  // loads one entry per tick

    void Timer3Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ListBox1MouseDown(int x, int y);
    void BitBtn2Click();
    void Timer1Timer();
    void BitBtn1Click();
    void FormClose();
};

extern TForm21* Form21;
