#pragma once

#include "platform/controls/form.h"

// The window "新建".
class TForm36 : public Form {
public:
    TForm36();
};

extern TForm36* Form36;
