#pragma once

#include "platform/controls/form.h"

// The window "Quellmark---MorphaluxXP  V3.05".
class TForm6 : public Form {
public:
    TForm6();
};

extern TForm6* Form6;
