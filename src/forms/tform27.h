#pragma once

#include "platform/controls/form.h"

// The window "图像浏览器".
class Tform27 : public Form {
public:
    Tform27();
};

extern Tform27* Form27;
