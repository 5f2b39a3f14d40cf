// The tools of the system-settings and about windows: each adds one fixed control of its window,
// armed in TForm6.Label2 for that window's own placement.
#include "designer/tool_adds.h"
#include "designer/tool_resets.h"

#include "albumwindows/album_window_view.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform6.h"

void addAlbumWindowControl(const QString& section)
{
    Label* title = Form14->elementTitle(section);
    QWidget* control = title ? static_cast<QWidget*>(title) : albumButton(section);
    if (!control->isHidden()) {
        Form6->Label2->setCaption(QString());
        return;
    }
    if (title)
        resetToolTitle(section);
    else
        resetToolButton(section);
    (control->window() == Form14 ? Form14->Image2 : Form15->Image2)->bringToFront();
    Form6->Label2->setCaption(section);
}
