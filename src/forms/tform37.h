#pragma once

#include "platform/controls/form.h"

// The window "图像浏览器".
class TForm37 : public Form {
public:
    TForm37();
};

extern TForm37* Form37;
