#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/shell_tree_view.h"

// The format converter's folder chooser "保存路径为：": the converted pictures of a save as go
// into the folder chosen in its tree.
class TForm48 : public Form {
public:
    TForm48();

    ShellTreeView* ShellTreeView1;
    Button* XP_Button1;  // 保  存
    Button* XP_Button2;  // 退  出

    void XP_Button1Click();
    void XP_Button2Click();
    void FormClose(CloseAction& action);
};

extern TForm48* Form48;
