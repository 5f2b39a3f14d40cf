#pragma once

#include "platform/controls/form.h"

// The window "背景音乐".
class TForm18 : public Form {
public:
    TForm18();
};

extern TForm18* Form18;
