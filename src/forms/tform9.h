#pragma once

#include "platform/controls/form.h"

// The window "框架设置窗体".
class TForm9 : public Form {
public:
    TForm9();
};

extern TForm9* Form9;
