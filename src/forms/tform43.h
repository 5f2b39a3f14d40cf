#pragma once

#include "platform/controls/form.h"

// The window "批量重命名".
class TForm43 : public Form {
public:
    TForm43();
};

extern TForm43* Form43;
