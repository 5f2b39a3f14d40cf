#pragma once

#include "platform/controls/form.h"

// The window "关于...".
class TForm12 : public Form {
public:
    TForm12();
};

extern TForm12* Form12;
