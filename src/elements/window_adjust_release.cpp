/*
 * Maps each FunctionForm to its fixed control on Form3 (SpeedButton 46, Image 60, Label 48). It
 * replays that control's click when WindowAdjustState is 1, and writes to the canvas ini only when
 * the visibility test finds no other form.
 */
#include "elements/window_adjust_release.h"

#include "forms/shared_variables.h"

#include "platform/core/ini_file.h"

void releaseWindowAdjust(TForm3::FunctionForm form)
{
    using FunctionForm = TForm3::FunctionForm;
    SpeedButton* button = Form3->SpeedButtons[46];
    Image* picture = Form3->Images[60];
    Label* title = Form3->Labels[48];
    if (shared().WindowAdjustState == 1) {
        // Through the control, as the system calls a click as a procedure.
        switch (form) {
        case FunctionForm::Button:
            button->click();
            break;
        case FunctionForm::Picture:
            picture->click();
            break;
        case FunctionForm::Title:
            title->click();
            break;
        }
    }
    // The deleted form is left out of the test, so its own visibility never counts; any visible
    // other form ends the method before the ini is touched.
    const bool othersLeft = (form != FunctionForm::Button && button->visible())
                            || (form != FunctionForm::Picture && picture->visible())
                            || (form != FunctionForm::Title && title->visible());
    if (othersLeft)
        return;
    IniFile& ini = openedIni(shared().CanvasIni);
    ini.writeBool(QStringLiteral("form20"), QStringLiteral("right"), false);
    ini.writeBool(QStringLiteral("form20"), QStringLiteral("down"), false);
}
