#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/speed_button.h"

// The control palette "控件窗体": the narrow window of design mode at the left edge of the
// screen, from which elements are added to the main window. It stays where it is (pinned) or
// slides out of sight (auto-hide), as the caption of its pin button says.
class TForm7 : public Form {
public:
    TForm7();

    // The pin button: caption one blank = auto-hide, empty = pinned. Its glyph is the picture of
    // Image6 while auto-hide is on and of Image7 while pinned.
    SpeedButton* SpeedButton3;
    Image* Image6;  // hidden: the pin lying on its side
    Image* Image7;  // hidden: the pin seen from above
};

extern TForm7* Form7;
