// The controls menu's own commands. The menu offers every element by name; where it does not
// run the palette's or the tool bars' command, it arms the element as it stands in the file or
// adds the image or title form of a function element.
#include "designer/tool_adds.h"

#include "forms/shared_variables.h"
#include "forms/tform6.h"

#include "model/element_catalogue.h"

#include <algorithm>

// Unlike the tool bar's button, the menu writes no defaults: an element deleted before comes
// back as its section stands.
void TForm6::ControlsMenuArm(const QString& kind, bool surfaceToFront)
{
    if (surfaceToFront)
        bringSurfaceForward();
    QStringList members = groupMembers(kind);
    if (members.isEmpty())
        members.append(kind);
    armForPlacement(std::all_of(members.begin(), members.end(), elementShown) ? QString() : kind);
}

void TForm6::ControlsMenuForm(void (TForm6::*formCommand)(), const QString& toolKind, const QString& element)
{
    SharedVariables& v = shared();
    v.CurrentToolKind = toolKind;
    if (!element.isEmpty())
        v.CurrentElement = element;
    (this->*formCommand)();
}
