#pragma once

#include "platform/controls/form.h"

// The window "图片管理".
class TForm42 : public Form {
public:
    TForm42();
};

extern TForm42* Form42;
