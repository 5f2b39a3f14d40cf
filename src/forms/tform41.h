#pragma once

#include "platform/controls/form.h"

// The window "帮助说明".
class TForm41 : public Form {
public:
    TForm41();
};

extern TForm41* Form41;
