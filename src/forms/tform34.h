#pragma once

#include "platform/controls/form.h"

// The window "请选择保存路径：".
class TForm34 : public Form {
public:
    TForm34();
};

extern TForm34* Form34;
