#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/radio_group.h"
#include "platform/controls/shape.h"

// The window settings "窗体设置": one page per album window, each the working copy of that
// window's section ([form1], [form2], [form3], [form4], [form5], [form15], [form14]) from the
// designer's fill (TForm6::Button1Click) to "确  定", which writes them all and applies them to
// the live windows. The sub-window page is never shown; its values are carried through.
class TForm5 : public Form {
public:
    TForm5();

    PageControl* PageControl1;
    // The pages in their order; the tab index counts the visible ones only: 0 start-up,
    // 1 backdrop, 2 main, 3 end, 4 system settings, 5 about.
    TabSheet* TabSheet1;   // "启动窗体"
    TabSheet* TabSheet2;   // "修饰窗体"
    TabSheet* TabSheet3;   // "主窗体"
    TabSheet* TabSheet4;   // "副窗体", tab hidden
    TabSheet* TabSheet5;   // "结束窗体"
    TabSheet* TabSheet7;   // "系统设置窗体"
    TabSheet* TabSheet6;   // "关于窗体"
    GroupBox* GroupBox1;   // "启动窗体设置："
    GroupBox* GroupBox7;   // "修饰窗体设置："
    GroupBox* GroupBox4;   // "主窗体设置："
    GroupBox* GroupBox10;  // "副窗体设置："
    GroupBox* GroupBox13;  // "结束窗体设置："
    GroupBox* GroupBox19;  // "系统窗体设置："
    GroupBox* GroupBox16;  // "关于窗体设置："

    // Start-up window [form1].
    RadioGroup* RadioGroup2;  // "自定义", "全屏", "自动适应"
    Edit* Edit3;              // height
    Edit* Edit4;              // width
    Edit* Edit5;              // top
    Edit* Edit6;              // left
    Shape* Shape1;
    Edit* Edit7;                // "窗体结束时间" in ms
    CheckBox* CheckBox11;       // "显示窗体"
    CheckBox* CheckBox8;        // "背景宿放"
    RadioButton* RadioButton1;  // "以图片形式作为启动画面"
    RadioButton* RadioButton2;  // "以网页形式作为启动画面", invisible
    RadioButton* RadioButton9;  // "以动画形式作为启动画面"
    Edit* Edit1;                // picture
    Edit* Edit2;                // web page, invisible
    Edit* Edit29;               // video
    Button* Button1;            // "打开图片"
    Button* Button2;            // "打开网页", invisible
    Button* Button7;            // "打开动画"

    // Backdrop [form2].
    RadioGroup* RadioGroup6;
    Edit* Edit10;  // height
    Edit* Edit15;  // width
    Edit* Edit16;  // top
    Edit* Edit17;  // left
    Shape* Shape3;
    CheckBox* CheckBox12;       // "显示窗体"
    CheckBox* CheckBox7;        // "背景宿放"
    RadioButton* RadioButton5;  // "不使用背景"
    RadioButton* RadioButton6;  // "使用背景"
    Edit* Edit9;
    Button* Button4;

    // Main window [form3].
    RadioGroup* RadioGroup4;  // "自定义", "全屏", "自动居中"
    Edit* Edit11;             // height
    Edit* Edit12;             // width
    Edit* Edit13;             // top
    Edit* Edit14;             // left
    Shape* Shape2;
    CheckBox* CheckBox6;        // "背景宿放"
    CheckBox* CheckBox5;        // "窗体可移动"
    CheckBox* CheckBox1;        // "窗体透明", invisible
    RadioButton* RadioButton3;  // "不使用背景"
    RadioButton* RadioButton4;  // "使用背景"
    Edit* Edit8;
    Button* Button3;

    // Sub window [form4], on the hidden page.
    RadioGroup* RadioGroup8;
    Edit* Edit19;  // height
    Edit* Edit20;  // width
    Edit* Edit21;  // top
    Edit* Edit22;  // left
    Shape* Shape4;
    CheckBox* CheckBox2;        // "窗体透明"
    RadioButton* RadioButton7;  // "不使用背景"
    RadioButton* RadioButton8;  // "使用背景"
    Edit* Edit18;
    Button* Button5;

    // End window [form5].
    RadioGroup* RadioGroup10;  // "自定义", "全屏", "自动适应"
    Edit* Edit24;              // height
    Edit* Edit25;              // width
    Edit* Edit26;              // top
    Edit* Edit27;              // left
    Shape* Shape5;
    Edit* Edit28;          // "窗体结束时间" in ms
    CheckBox* CheckBox14;  // "显示窗体"
    CheckBox* CheckBox9;   // "背景宿放"
    Edit* Edit23;
    Button* Button6;

    // System-settings window [form15].
    RadioGroup* RadioGroup14;  // "相对于软件", "居中于软件", "居中于窗口"
    Edit* Edit38;              // height
    Edit* Edit39;              // width
    Edit* Edit40;              // top
    Edit* Edit41;              // left
    Shape* Shape7;
    CheckBox* CheckBox4;         // "背景宿放"
    CheckBox* CheckBox15;        // "窗体可移动"
    CheckBox* CheckBox16;        // "跟随主窗体移动"
    CheckBox* CheckBox17;        // "与主窗体同时激活"
    RadioButton* RadioButton10;  // "不使用背景"
    RadioButton* RadioButton11;  // "使用背景"
    Edit* Edit36;
    Button* Button9;

    // About window [form14].
    RadioGroup* RadioGroup12;
    Edit* Edit32;  // height
    Edit* Edit33;  // width
    Edit* Edit34;  // top
    Edit* Edit35;  // left
    Shape* Shape6;
    CheckBox* CheckBox3;   // "背景宿放"
    CheckBox* CheckBox10;  // "窗体可移动"
    CheckBox* CheckBox18;  // "跟随主窗体移动"
    CheckBox* CheckBox19;  // "与主窗体同时激活"
    Edit* Edit30;
    Button* Button8;

    Button* BitBtn2;   // "退  出"
    Button* Button10;  // "浏览窗体"
    Button* BitBtn1;   // "确  定"

    // Hidden: the full path of the file just picked by a window-settings, sprite-window or
    // wizard picker.
    // The save-file helper may replace it with the path of a copy inside the program folder, or
    // empty it.
    Edit* Edit31;

    // The open dialogs of the window settings, also used by the link editor's pickers.
    FileDialog OpenPictureDialog1{FileDialog::Open, true};
    FileDialog OpenDialog1{FileDialog::Open};

    // The visible tab chosen, and choosing one (its page is shown).
    int tabIndex() const;
    void setTabIndex(int index);

    void FormActivate();
    void FormClose();
    void PageControl1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button10Click();
    // The controls of the pages: a placement group's change, a "显示窗体" box, a picture choice
    // or start option, a picker, a colour swatch; each by the control.
    void placementChanged(RadioGroup* group);
    void showWindowClicked(CheckBox* box);
    void pictureChoiceClicked(RadioButton* choice);
    void pickerClicked(Button* picker);
    void swatchPressed(Shape* swatch);
};

extern TForm5* Form5;
