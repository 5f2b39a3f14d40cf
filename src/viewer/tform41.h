#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

#include <array>

// The image browser's help "帮助说明": its keys for browsing, or for the slideshow while one
// runs, and the music keys.
class TForm41 : public Form {
public:
    TForm41();

    Button* XP_Button1;  // 确  定
    // Labels[1] .. Labels[20] are Label1 .. Label20; index 0 is unused.
    std::array<Label*, 21> Labels{};

    void FormActivate();
    void XP_Button1Click();
    void FormClose(CloseAction& action);
};

extern TForm41* Form41;
