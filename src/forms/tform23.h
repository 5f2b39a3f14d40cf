#pragma once

#include "platform/controls/form.h"

// The window "图像浏览器设置".
class TForm23 : public Form {
public:
    TForm23();
};

extern TForm23* Form23;
