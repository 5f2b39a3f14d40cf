#pragma once

#include "platform/controls/form.h"

// The window "关联设置：".
class TForm10 : public Form {
public:
    TForm10();
};

extern TForm10* Form10;
