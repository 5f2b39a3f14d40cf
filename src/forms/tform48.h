#pragma once

#include "platform/controls/form.h"

// The window "保存路径为：".
class TForm48 : public Form {
public:
    TForm48();
};

extern TForm48* Form48;
