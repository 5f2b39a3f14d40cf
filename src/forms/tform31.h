#pragma once

#include "platform/controls/form.h"

// The window "数据转换：".
class TForm31 : public Form {
public:
    TForm31();
};

extern TForm31* Form31;
