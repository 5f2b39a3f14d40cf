#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/form.h"

// The window "窗体设置".
class TForm5 : public Form {
public:
    TForm5();

    // Hidden: the full path of the file just picked by a window-settings, sprite-window or
    // wizard picker.
    // The save-file helper may replace it with the path of a copy inside the program folder, or
    // empty it.
    Edit* Edit31;

    // The open dialogs of the window settings, also used by the link editor's pickers.
    FileDialog OpenPictureDialog1{FileDialog::Open, true};
    FileDialog OpenDialog1{FileDialog::Open};
};

extern TForm5* Form5;
