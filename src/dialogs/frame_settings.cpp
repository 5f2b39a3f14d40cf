// The frame settings dialog's colour swatches, its cancel and its close.
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform9.h"

#include "platform/services.h"

namespace {

// A cancelled colour dialog leaves the swatch as it was.
void pickSwatchColour(Shape* swatch)
{
    if (const std::optional<int> colour = services().pickColor(swatch->brushColor()))
        swatch->setBrushColor(*colour);
}

}  // namespace

void TForm9::Shape1MouseDown()
{
    pickSwatchColour(Shape1);
}

void TForm9::Shape2MouseDown()
{
    pickSwatchColour(Shape2);
}

void TForm9::BitBtn2Click()
{
    closeForm();
}

void TForm9::FormClose()
{
    const QString designed = Form6->Label1->caption();
    if (designed == QLatin1String("2")) {
        Form3->setEnabled(true);
        Form29->setEnabled(true);
        Form7->showForm();
    } else if (designed == QLatin1String("4")) {
        Form15->setEnabled(true);
    } else if (designed == QLatin1String("5")) {
        Form14->setEnabled(true);
    }
    Form6->showForm();
}
