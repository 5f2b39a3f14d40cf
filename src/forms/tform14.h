#pragma once

#include "platform/controls/form.h"

// The window "关于窗体".
class TForm14 : public Form {
public:
    TForm14();
};

extern TForm14* Form14;
