#pragma once

#include "platform/controls/form.h"

// The window "音乐控制条".
class TForm39 : public Form {
public:
    TForm39();
};

extern TForm39* Form39;
