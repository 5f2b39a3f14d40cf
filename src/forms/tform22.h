#pragma once

#include "platform/controls/form.h"
#include "platform/controls/image.h"

// The small browser "小图像浏览器": a magnifier that shows the picture-browser's picture at its
// natural size round the cursor.
class TForm22 : public Form {
public:
    TForm22();

    // Hidden; it takes its picture's natural size, and the window draws its picture at its
    // place, so moving it moves the magnified part. Sizing the window aligns it to the client
    // area once.
    Image* Image1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

extern TForm22* Form22;
