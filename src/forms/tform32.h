#pragma once

#include "platform/controls/form.h"
#include "platform/controls/label.h"

// The window "Morphalux-连接向导".
class TForm32 : public Form {
public:
    TForm32();

    Label* Label9;  // hidden: the full path of the chosen sample's interface file
};

extern TForm32* Form32;
