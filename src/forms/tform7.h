#pragma once

#include "platform/controls/form.h"

// The window "控件窗体".
class TForm7 : public Form {
public:
    TForm7();
};

extern TForm7* Form7;
