#pragma once

#include "platform/controls/form.h"

// The window "小图像浏览器".
class TForm22 : public Form {
public:
    TForm22();
};

extern TForm22* Form22;
