#pragma once

#include "platform/controls/form.h"

// The window "连接设置窗体".
class TForm8 : public Form {
public:
    TForm8();
};

extern TForm8* Form8;
