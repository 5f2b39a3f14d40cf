#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"

// The text editor "请输入您的文本内容：": writes the text page of one link row of the link
// editor, or, while its caption is "请输入您的原始文本内容：", the shared text that the text box
// shows when the album starts. Its caption tells the two uses apart.
class TForm17 : public Form {
public:
    TForm17();

    Memo* Memo1;      // the text; both scroll bars, the Tab key types a tab
    Button* Button1;  // "退  出"
    Button* Button2;  // "载  入"
    Button* Button3;  // "确  定"

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose();
};

extern TForm17* Form17;
