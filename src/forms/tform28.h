#pragma once

#include "platform/controls/form.h"

// The window "请选择文件路径：".
class TForm28 : public Form {
public:
    TForm28();
};

extern TForm28* Form28;
