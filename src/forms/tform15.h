#pragma once

#include "platform/controls/form.h"

// The window "系统设置窗体".
class TForm15 : public Form {
public:
    TForm15();
};

extern TForm15* Form15;
