#pragma once

#include "platform/controls/form.h"

// The window "简易教程".
class TForm49 : public Form {
public:
    TForm49();
};

extern TForm49* Form49;
