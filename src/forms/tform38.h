#pragma once

#include "platform/controls/form.h"

// The window "控制栏".
class TForm38 : public Form {
public:
    TForm38();
};

extern TForm38* Form38;
