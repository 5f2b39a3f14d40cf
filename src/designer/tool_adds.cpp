// The ways the designer's tools add an element of the main window that it has only once: alone,
// as a pair, as the group of four page elements, and the window adjustment with its adjust-2
// element.
#include "designer/tool_adds.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "model/element_catalogue.h"

#include <algorithm>

namespace {

QString visibleKey(const QString& section)
{
    return openedIni(shared().CanvasIni).readString(section, QStringLiteral("visible"), QStringLiteral("false"));
}

bool present(const QString& section, Presence presence)
{
    if (presence == Presence::VisibleKey)
        return visibleKey(section) != QLatin1String("false");
    return elementShown(section);
}

}  // namespace

bool elementShown(const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    if (entry && entry->componentClass == ComponentClass::Window)
        return Form29->visible();
    const QWidget* component = Form3->elementComponent(section);
    return component && !component->isHidden();
}

void bringSurfaceForward()
{
    Form3->Images[2]->bringToFront();
}

void armForPlacement(const QString& kind)
{
    Form7->Label1->setCaption(kind);
}

void addSingleElement(const QString& section, ToolReset reset, Presence presence)
{
    if (present(section, presence)) {
        armForPlacement(QString());
        return;
    }
    reset(section);
    bringSurfaceForward();
    armForPlacement(section);
}

void addElementPair(const QStringList& members, const QString& groupKind, ToolReset reset)
{
    if (std::all_of(members.begin(), members.end(), elementShown)) {
        armForPlacement(QString());
        return;
    }
    for (const QString& member : members)
        reset(member);
    bringSurfaceForward();
    armForPlacement(groupKind);
}

// The keys decide, not the live components.
void addPageGroup(const QStringList& members, const QString& groupKind, ToolReset reset)
{
    for (const QString& member : members) {
        if (visibleKey(member) != QLatin1String("false"))
            continue;
        reset(member);
        bringSurfaceForward();
        armForPlacement(groupKind);
    }
    if (std::all_of(members.begin(), members.end(), [](const QString& m) { return visibleKey(m) == QLatin1String("true"); }))
        armForPlacement(QString());
}

void addWindowAdjust(const QString& first, const QString& second, ToolReset reset)
{
    if (elementShown(first)) {
        armForPlacement(QString());
        return;
    }
    reset(first);
    if (!elementShown(second))
        reset(second);
    bringSurfaceForward();
    armForPlacement(first);
}
