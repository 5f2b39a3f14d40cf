#pragma once

#include "platform/controls/form.h"

// The window "快捷控件设置".
class TForm24 : public Form {
public:
    TForm24();
};

extern TForm24* Form24;
