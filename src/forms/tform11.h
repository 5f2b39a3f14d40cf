#pragma once

#include "platform/controls/form.h"

// The window "介面转换".
class TForm11 : public Form {
public:
    TForm11();
};

extern TForm11* Form11;
