#pragma once

#include "platform/controls/form.h"

// The window "窗体调节设置：".
class TForm20 : public Form {
public:
    TForm20();
};

extern TForm20* Form20;
