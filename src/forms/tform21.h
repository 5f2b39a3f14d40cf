#pragma once

#include "platform/controls/form.h"

// The window "页数设置框".
class TForm21 : public Form {
public:
    TForm21();
};

extern TForm21* Form21;
