#pragma once

#include "platform/controls/form.h"

// The window "一般设置".
class TForm4 : public Form {
public:
    TForm4();
};

extern TForm4* Form4;
