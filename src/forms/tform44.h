#pragma once

#include "platform/controls/form.h"

// The window "图片路径".
class TForm44 : public Form {
public:
    TForm44();
};

extern TForm44* Form44;
