#pragma once

#include "platform/controls/form.h"

// The window "框架".
class TForm29 : public Form {
public:
    TForm29();
};

extern TForm29* Form29;
