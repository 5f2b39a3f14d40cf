#pragma once

#include "platform/controls/form.h"

// The window "结束窗体".
class TForm13 : public Form {
public:
    TForm13();
};

extern TForm13* Form13;
