#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"

// The tutorial window "简易教程": the caption, text and picture of the current tutorial step.
class TForm49 : public Form {
public:
    TForm49();

    Memo* Memo1;    // the step's text
    Image* Image1;  // the step's picture

    // Shows step TutorialStep from the tutorial file: its caption, its text (every "&" a line
    // break) and its picture, hidden when it has none.
    void ShowTutorialStep();
};

extern TForm49* Form49;
