// The current element the palette's items choose, and their popup command "删除", which deletes
// it: moving over an item chooses the highest-numbered element of its family shown on the main
// window, so "删除" takes the last one of the family.
#include "designer/palette_delete.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "forms/tform9.h"

namespace {

// The element's own Visible flag on the main window, whether or not that window is on screen.
bool shown(const CatalogueEntry& element)
{
    const QWidget* component = Form3->component(element.componentName);
    return component && !component->isHidden();
}

}  // namespace

// The live components decide, not the interface file; a family showing no element leaves the
// current element as it was.
void TForm7::ItemMouseMove(ElementFamily family)
{
    for (const CatalogueEntry* member : catalogueFamily(family)) {
        if (shown(*member))
            shared().CurrentElement = member->section;
    }
}

// A right press on the item of a family without its first element offers nothing to "删除".
void TForm7::ItemMouseDown(ElementFamily family, MouseButton button)
{
    const QList<const CatalogueEntry*> members = catalogueFamily(family);
    if (button == MouseButton::Right && !members.isEmpty() && !shown(*members.first()))
        shared().CurrentElement.clear();
}

void TForm7::N1Click()
{
    runFamilyDeleteCommands();
}

// Each family's delete acts only on a section of its own, so all four run in turn: buttons,
// images, titles, then frames. One undo copy, taken by the one that deletes, brings it back.
void runFamilyDeleteCommands()
{
    const UndoCopyScope oneUndoCopy;
    Form3->N15Click();
    Form3->N23Click();
    Form3->N40Click();
    Form9->BitBtn1Click();
}
