#pragma once

#include "platform/controls/form.h"

// The window "一般设置：".
class TForm30 : public Form {
public:
    TForm30();
};

extern TForm30* Form30;
