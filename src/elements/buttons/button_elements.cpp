/*
 * Finds the button elements that the popup commands act on: a section name goes through the
 * element catalogue to Form3's component of that name.
 */
#include "elements/buttons/button_elements.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"

namespace buttonelements {

const QString& Element::section() const
{
    return entry->section;
}

Element named(const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    // An unknown section, or an entry that is not a SpeedButton, gives an empty Element, which
    // tests false.
    if (!entry || entry->componentClass != ComponentClass::SpeedButton)
        return {};
    return {entry, static_cast<SpeedButton*>(Form3->component(entry->componentName))};
}

Element current()
{
    return named(shared().CurrentElement);
}

IniFile& canvas()
{
    return openedIni(shared().CanvasIni);
}

}  // namespace buttonelements
