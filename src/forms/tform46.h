#pragma once

#include "platform/controls/form.h"

// The window "歌词显示条".
class TForm46 : public Form {
public:
    TForm46();
};

extern TForm46* Form46;
