#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/form.h"

// The window "背景音乐".
class TForm18 : public Form {
public:
    TForm18();

    // Hidden: the full path of the song just picked.
    // The save-file helper may replace it with the path of a copy inside the program folder, or
    // empty it.
    Edit* Edit1;
};

extern TForm18* Form18;
