/*
 * Builds the member lists of the bulk dialog from the element catalogue. Each entry of a family
 * becomes a BulkElement holding the entry's section and the main window's component of that name,
 * cast to each of the three classes.
 */
#include "dialogs/bulk_elements.h"

#include "forms/tform3.h"

#include "model/element_catalogue.h"

#include <iterator>

namespace {

constexpr ElementFamily kKindFamilies[] = {
    ElementFamily::MainButton, ElementFamily::SubButton, ElementFamily::MainImage,
    ElementFamily::SubImage,   ElementFamily::MainTitle, ElementFamily::SubTitle,
};

// A component of none of the three classes leaves all three pointers null, and visit then calls
// nothing for that member.
BulkElement memberOf(const CatalogueEntry& entry)
{
    BulkElement element;
    element.section = entry.section;
    QWidget* component = Form3->component(entry.componentName);
    element.button = dynamic_cast<SpeedButton*>(component);
    element.image = dynamic_cast<Image*>(component);
    element.label = dynamic_cast<Label*>(component);
    return element;
}

}  // namespace

QList<BulkElement> bulkKindMembers(int kind)
{
    QList<BulkElement> members;
    if (kind < 0 || kind >= int(std::size(kKindFamilies)))
        return members;
    for (const CatalogueEntry* entry : catalogueFamily(kKindFamilies[kind]))
        members << memberOf(*entry);
    return members;
}

QList<BulkElement> bulkTypeMembers(int type)
{
    if (type < 0 || type > 2)
        return {};
    // Kinds come in main and sub pairs, so type 1 reads kinds 2 and 3.
    const QList<BulkElement> main = bulkKindMembers(2 * type);
    const QList<BulkElement> sub = bulkKindMembers(2 * type + 1);
    QList<BulkElement> members;
    // Pairs main n with sub n while main members last. Sub members past main's count follow alone,
    // and main members past sub's count are left out.
    for (int n = 0; n < sub.size(); ++n) {
        if (n < main.size())
            members << main[n];
        members << sub[n];
    }
    return members;
}
