#pragma once

#include "platform/controls/form.h"

// The window "歌词制作".
class TForm45 : public Form {
public:
    TForm45();
};

extern TForm45* Form45;
