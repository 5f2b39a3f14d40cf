#pragma once

#include "platform/controls/form.h"

// The window "窗体设置".
class TForm5 : public Form {
public:
    TForm5();
};

extern TForm5* Form5;
