#pragma once

#include "platform/controls/form.h"

// The window "图片格式转换".
class TForm47 : public Form {
public:
    TForm47();
};

extern TForm47* Form47;
