#pragma once

#include "platform/controls/form.h"

// The window "共享文本设置".
class TForm16 : public Form {
public:
    TForm16();
};

extern TForm16* Form16;
