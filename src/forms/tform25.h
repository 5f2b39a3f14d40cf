#pragma once

#include "platform/controls/form.h"

// The window "其它设置：".
class TForm25 : public Form {
public:
    TForm25();
};

extern TForm25* Form25;
