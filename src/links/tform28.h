#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/shell_tree_view.h"
#include "platform/controls/timer.h"

// The quick link "请选择文件路径：": fills the link editor's pages from the pictures of one
// folder, a chosen number of them per page, one page per tick of Timer1.
class TForm28 : public Form {
public:
    TForm28();

    ShellTreeView* ShellTreeView1;  // the folder tree
    Edit* Edit1;                    // hidden: the chosen folder
    FileListBox* FileListBox1;      // hidden: its "*.jpg" and "*.bmp" files
    Memo* Memo1;                    // hidden: the file names, one per line
    GroupBox* GroupBox1;            // "选项："
    Label* Label1;                  // "副控件个数："
    ComboBox* ComboBox1;            // files per page, "1" .. "20"
    CheckBox* CheckBox1;            // "与转换变化同一设置": every file also becomes its row's picture
    Button* BitBtn2;                // "确  定"
    Button* BitBtn1;                // "退  出"
    Timer* Timer1;                  // 10 ms, one page per tick

    // Places the option and the buttons for the edited main element: the option shows only for
    // a main image, and the window grows to hold it.
    void arrangeForMainImage(bool mainImage);

    void FormActivate();
    void BitBtn2Click();
    void Timer1Timer();
    void BitBtn1Click();
    void FormClose();
};

extern TForm28* Form28;
