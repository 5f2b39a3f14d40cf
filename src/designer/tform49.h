#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/tool_bar.h"

// The tutorial window "简易教程": the caption, text and picture of the current tutorial step,
// and the commands that move between the steps or perform one.
class TForm49 : public Form {
public:
    TForm49();

    ToolBar* ToolBar1;
    SpeedButton* SpeedButton1;  // "自动执行此步"
    SpeedButton* SpeedButton2;  // "上一步"
    SpeedButton* SpeedButton3;  // "下一步"
    SpeedButton* SpeedButton4;  // "缩  小", without an action
    SpeedButton* SpeedButton5;  // "重新开始"
    Memo* Memo1;                // the step's text
    Image* Image1;              // the step's picture

    // Shows step TutorialStep from the tutorial file: its caption, its text (every "&" a line
    // break) and its picture, hidden when it has none.
    void ShowTutorialStep();

    // Next stops at the last step; previous stops at the first; restart goes back to step 1.
    // Each stores the step in the tutorial file before it shows it.
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton5Click();
    // "自动执行此步": performs the current step on the designer and moves on to the next one.
    void SpeedButton1Click();
};

extern TForm49* Form49;
