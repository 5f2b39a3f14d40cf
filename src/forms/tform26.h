#pragma once

#include "platform/controls/form.h"

// The window "全屏设置：".
class TForm26 : public Form {
public:
    TForm26();
};

extern TForm26* Form26;
