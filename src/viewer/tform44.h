#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/shell_tree_view.h"

// The folder chooser "图片路径" of the picture manager: the manager and the browser take the
// pictures of the folder chosen in its tree.
class TForm44 : public Form {
public:
    TForm44();

    ShellTreeView* ShellTreeView1;
    Button* XP_Button1;  // 确  定
    Button* XP_Button2;  // 退  出

    // Opens the tree down to the folder of a file, without selecting a folder. A file that is
    // gone opens the tree at the nearest folder above it that is still there.
    void OpenAt(const QString& file);

    void XP_Button1Click();
    void XP_Button2Click();
    void FormClose(CloseAction& action);
};

extern TForm44* Form44;
