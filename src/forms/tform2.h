#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

// The backdrop window "装饰窗体" behind the designer and the album. Its hidden labels hold the
// screen size that every centred window uses.
class TForm2 : public Form {
public:
    TForm2();

    Image* Image1;  // the backdrop picture of [form2], filling the window
    Label* Label1;  // screen width, decimal text
    Label* Label2;  // screen height, decimal text
    Button* Button1;

    // Measures the screen into Label1 and Label2.
    void Button1Click();
};

extern TForm2* Form2;
