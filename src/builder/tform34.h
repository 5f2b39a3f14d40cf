#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/directory_list_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"

// The output dialog "请选择保存路径：" of Finish: the album's name, whether it gets an autorun
// file, and the folder it is written to.
class TForm34 : public Form {
public:
    TForm34();

    Label* Label2;        // "相册名称："
    Edit* Edit1;          // the album's name
    CheckBox* CheckBox1;  // "带自启动文件"
    GroupBox* GroupBox1;  // "保存路径："
    DriveComboBox* DriveComboBox1;
    DirectoryListBox* DirectoryListBox1;  // the album folder
    Label* Label1;                        // the note on making a folder
    Button* Button1;                      // "保  存"
    PopupMenu* PopupMenu1;                // of the folder list
    MenuItem* N1;                         // "创建目录"

    void FormActivate();
    void Button1Click();
    void N1Click();
    void FormClose();
};

extern TForm34* Form34;
