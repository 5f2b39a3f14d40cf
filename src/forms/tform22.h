#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"

// The small browser "小图像浏览器": a magnifier that shows the picture-browser's picture at its
// natural size round the cursor.
class TForm22 : public Form {
public:
    TForm22();

    Image* Image1;  // takes the window's client size when the window is sized
};

extern TForm22* Form22;
