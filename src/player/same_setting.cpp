// "同一设置": what every main element's click sets the same way after its pages are applied: the
// caption picture gives way and the page picture shows the first page's picture. The caption
// picture gives way to the user's first click only: the program's own press of the start element
// (the mute marker is set while it runs) would hide it before anybody saw it.
#include "design/report_once.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

void TForm3::Button4Click()
{
    if (Button11->caption().isEmpty())
        Images[53]->hide();
    const QString first =
        Form1->Edit1->text()
        + openedIni(shared().CanvasIni).readString(QStringLiteral("pages"), QStringLiteral("page1"), QString());
    // A first page picture that cannot be shown is reported once in the run, not at every click.
    loadPictureReportingOnce(Images[56], first);
}
