#pragma once

#include "platform/controls/form.h"

// The window "文件处理中...".
class TForm33 : public Form {
public:
    TForm33();
};

extern TForm33* Form33;
