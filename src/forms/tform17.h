#pragma once

#include "platform/controls/form.h"

// The window "请输入您的文本内容：".
class TForm17 : public Form {
public:
    TForm17();
};

extern TForm17* Form17;
