// The frames of the main window and the borders of the main, about and system-settings windows.
#include "loader/frame_look.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/frame_section.h"
#include "platform/controls/shape.h"

void ApplyFrameSection(LoaderRun& run, const QString& name, Shape* frame, int windowAdjustItem)
{
    const FrameSection section = readFrameSection(run.ini(), name);
    // Any value other than exactly "true", including "True" or a missing key, returns at once and
    // leaves the frame as it was.
    if (section.visible != QLatin1String("true"))
        return;
    frame->setBounds(section.left, section.top, section.width, section.height);
    applyFrameLook(frame, section);
    applyFrameAlign(frame, section.align);
    // A frame the window-adjust settings hold back still gets its bounds and look, but it is not
    // shown here.
    if (!HeldForWindowAdjust(run, windowAdjustItem))
        frame->show();
}

void ApplyBorderSection(LoaderRun& run, const QString& name, Shape* border)
{
    const FrameSection section = readFrameSection(run.ini(), name);
    // Unlike a frame, a border that is not visible is hidden outright. Its bounds are never set
    // here; only its look changes.
    if (section.visible != QLatin1String("true")) {
        border->hide();
        return;
    }
    applyFrameLook(border, section);
    border->show();
}
