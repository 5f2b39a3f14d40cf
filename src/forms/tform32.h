#pragma once

#include "platform/controls/form.h"

// The window "Morphalux-连接向导".
class TForm32 : public Form {
public:
    TForm32();
};

extern TForm32* Form32;
