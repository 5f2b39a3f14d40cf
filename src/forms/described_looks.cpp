#include "forms/described_looks.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "platform/controls/control_look.h"

#include <memory>

namespace {

std::unique_ptr<DescribedLooks>& looks()
{
    static std::unique_ptr<DescribedLooks> kept;
    return kept;
}

// The main window's elements: the background Image1, the pictures Image3 .. Image61 and the
// picture browser's Image62 .. Image64, the frames and borders, the titles, the buttons, the
// panel and the text box. Not the design surface Image2, which no file describes, nor the
// hidden Image65 and Label50, Label51, which hold values.
QList<QWidget*> mainWindowElements()
{
    QList<QWidget*> controls = {Form3->Panel1, Form3->Memo1, Form3->Images[1]};
    for (int i = 3; i <= 64; ++i)
        controls << Form3->Images[i];
    for (int i = 1; i <= 8; ++i)
        controls << Form3->Shapes[i];
    for (int i = 1; i <= 49; ++i)
        controls << Form3->Labels[i];
    for (int i = 1; i <= 48; ++i)
        controls << Form3->SpeedButtons[i];
    return controls;
}

}  // namespace

void captureElementLooks()
{
    auto kept = std::make_unique<DescribedLooks>();
    kept->capture(mainWindowElements());
    kept->capture({Form14->Shape1, Form14->Label38, Form14->Label39, Form14->SpeedButton1, Form15->Shape1,
                   Form15->SpeedButton1, Form15->SpeedButton41});
    kept->capture({Form15->SpeedButton37, Form15->SpeedButton38, Form15->SpeedButton39, Form15->SpeedButton40}, true);
    looks() = std::move(kept);
}

void restoreElementLooks()
{
    if (looks())
        looks()->restore();
}

void forgetElementLooks()
{
    looks().reset();
}
