#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

// The about box "关于...": the program's version. The designer's help menu and the picture
// manager open it; its close gives control back to the one that opened it.
class TForm12 : public Form {
public:
    TForm12();

    Image* Image3;    // the picture area
    Label* Label1;    // 版本：3.05
    Button* Button1;  // 确  定

    void Button1Click();
    void FormClose(CloseAction& action);
};

extern TForm12* Form12;
