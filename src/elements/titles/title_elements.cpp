/*
 * Looks a section up in the element catalogue and keeps it only when its entry is a label, then
 * fetches Form3's component of that entry's name.
 */
#include "elements/titles/title_elements.h"

#include "forms/tform3.h"
#include "model/element_catalogue.h"

const CatalogueEntry* titleEntry(const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    return entry && entry->componentClass == ComponentClass::Label ? entry : nullptr;
}

Label* titleLabel(const QString& section)
{
    const CatalogueEntry* entry = titleEntry(section);
    return entry ? static_cast<Label*>(Form3->component(entry->componentName)) : nullptr;
}
