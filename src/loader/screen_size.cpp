// The screen size on which every centred window relies.
#include "forms/tform2.h"

#include "platform/services.h"

void TForm2::Button1Click()
{
    const QSize size = services().screenSize();
    Label1->setCaption(QString::number(size.width()));
    Label2->setCaption(QString::number(size.height()));
}
