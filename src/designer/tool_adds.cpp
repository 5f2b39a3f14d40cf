// The ways the designer's tools add an element of the main window that it has only once: alone,
// as a pair, as the group of four page elements, and the window adjustment with its adjust-2
// element.
#include "designer/tool_adds.h"

#include "canvas/placement.h"
#include "design/default_pictures.h"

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

// The palette's button items are disarmed too: one click on the canvas places one element.
void armForPlacement(const QString& kind)
{
    disarmPalette(kind);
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
    QStringList missing;
    for (const QString& member : members) {
        if (!elementShown(member))
            missing.append(member);
    }
    if (missing.isEmpty()) {
        armForPlacement(QString());
        return;
    }
    checkDefaultPictures(missing);
    for (const QString& member : missing)
        reset(member);
    bringSurfaceForward();
    armForPlacement(groupKind);
}

// The keys decide, not the live components.
void addPageGroup(const QStringList& members, const QString& groupKind, ToolReset reset)
{
    QStringList free;
    for (const QString& member : members) {
        if (visibleKey(member) == QLatin1String("false"))
            free.append(member);
    }
    checkDefaultPictures(free);
    for (const QString& member : free) {
        reset(member);
        bringSurfaceForward();
        armForPlacement(groupKind);
    }
    if (std::all_of(members.begin(), members.end(),
                    [](const QString& m) { return visibleKey(m) == QLatin1String("true"); }))
        armForPlacement(QString());
}

void addWindowAdjust(const QString& first, const QString& second, ToolReset reset)
{
    if (elementShown(first)) {
        armForPlacement(QString());
        return;
    }
    const bool withSecond = !elementShown(second);
    checkDefaultPictures(withSecond ? QStringList{first, second} : QStringList{first});
    reset(first);
    if (withSecond)
        reset(second);
    bringSurfaceForward();
    armForPlacement(first);
}
