// "同一设置": what every main element's click sets the same way after its pages are applied: the
// caption picture gives way and the page picture shows the first page's picture.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "platform/core/stored_path.h"

void TForm3::Button4Click()
{
    Images[53]->hide();
    const QString first = Form1->Edit1->text()
        + openedIni(shared().CanvasIni).readString(QStringLiteral("pages"), QStringLiteral("page1"), QString());
    if (fileExists(first))
        Images[56]->loadPicture(first);
}
