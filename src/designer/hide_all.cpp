// Hide all: empties the canvas and the album windows before an interface is applied again, since
// the loader only shows what a file declares, and gives their elements the look of the window
// description back, since the loader only adds to a look.
#include "forms/described_looks.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include <initializer_list>

void TForm6::Button2Click()
{
    Form29->closeForm();

    // Every element of the main window; the design surface Image2, which takes the placing
    // clicks, stays.
    Form3->Images[62]->hide();
    Form3->Shapes[7]->hide();
    Form3->Panel1->hide();
    for (int i = 1; i <= 6; ++i)
        Form3->Shapes[i]->hide();
    for (int i = 1; i <= 49; ++i)
        Form3->Labels[i]->hide();
    for (int i = 1; i <= 48; ++i)
        Form3->SpeedButtons[i]->hide();
    Form3->Images[1]->hide();
    for (int i = 3; i <= 61; ++i)
        Form3->Images[i]->hide();
    Form3->Memo1->hide();

    Form14->hideForm();
    for (QWidget* control :
         std::initializer_list<QWidget*>{Form14->Shape1, Form14->Label38, Form14->Label39, Form14->SpeedButton1})
        control->hide();
    Form15->hideForm();
    for (QWidget* control : std::initializer_list<QWidget*>{Form15->Shape1, Form15->SpeedButton1, Form15->SpeedButton37,
                                                            Form15->SpeedButton38, Form15->SpeedButton39,
                                                            Form15->SpeedButton40, Form15->SpeedButton41})
        control->hide();
    restoreElementLooks();

    Form3->setEnabled(true);
}
