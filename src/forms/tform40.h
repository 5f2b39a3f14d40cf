#pragma once

#include "platform/controls/form.h"

// The window "歌曲名称".
class TForm40 : public Form {
public:
    TForm40();
};

extern TForm40* Form40;
