// The button, picture and title defaults the designer's tools write for the elements of the
// main window and of the system-settings and about windows.
#include "designer/tool_resets.h"

#include "albumwindows/album_window_view.h"
#include "designer/element_default_writers.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform3.h"

namespace {

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

SpeedButton* toolButton(const QString& section)
{
    if (auto* button = dynamic_cast<SpeedButton*>(Form3->elementComponent(section)))
        return button;
    return albumButton(section);
}

Label* toolTitle(const QString& section)
{
    if (auto* title = dynamic_cast<Label*>(Form3->elementComponent(section)))
        return title;
    return Form14->elementTitle(section);
}

}  // namespace

void resetToolButton(const QString& section)
{
    writeButtonDefaults(canvasIni(), section, toolButton(section), buttonResetSection(section));
}

void resetToolPicture(const QString& section)
{
    auto* image = static_cast<Image*>(Form3->elementComponent(section));
    writePictureDefaults(canvasIni(), section, image, imageResetSection(section));
}

void resetToolTitle(const QString& section)
{
    // The about window's titles keep their hover font.
    const bool aboutWindowTitle = Form14->elementTitle(section) != nullptr;
    writeTitleDefaults(canvasIni(), section, toolTitle(section), titleResetSection(section), !aboutWindowTitle);
}
