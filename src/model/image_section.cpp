/*
 * Builds, on first use, a table describing each catalogue entry that has an image component, with
 * an index by section name, and uses it to read, reset and write picture sections. describe picks
 * a variant and two sizes from the entry's family, and then applies overrides by section name.
 * Reading takes the loader size as the default height and width, reset takes the reset size and
 * the catalogue pictures, and writing leaves out the keys the variant lacks. A name that is not in
 * the table is treated as a Plain element of 48 x 48.
 */
#include "model/image_section.h"

#include "model/button_section.h"

#include <QHash>

namespace {

using enum ElementFamily;

constexpr ElementSize kSmall{48, 48};
constexpr ElementSize kWide{84, 41};

ImageElement describe(const CatalogueEntry& entry)
{
    // Start from a Plain variant that reads 48 x 48 when its size is missing and resets to 84 x
    // 41; families not named in the switch keep all three values.
    ImageElement e;
    e.entry = &entry;
    e.loaderDefault = kSmall;
    e.resetSize = kWide;
    switch (entry.family) {
    case SubImage:
        e.variant = ImageVariant::SubImage;
        e.resetSize = kSmall;
        break;
    case MainImage:
        e.resetSize = kSmall;
        break;
    case DecorationImage:
        e.variant = ImageVariant::DecorationImage;
        e.resetSize = kSmall;
        e.windowAdjustItem = entry.number;
        break;
    case PagePicture:
        e.resetSize = {65, 26};
        break;
    case TitleBar:
        e.variant = ImageVariant::TitleBar;
        // The chained assignment sets both the loader size and the reset size to 573 x 30.
        e.loaderDefault = e.resetSize = {573, 30};
        break;
    case SharedImage:
        e.variant = ImageVariant::SharedImage;
        break;
    case ChangingPicture:
        e.variant = ImageVariant::ChangingPicture;
        e.loaderDefault = kWide;
        break;
    case PageIndicatorPicture:
    case RimPicture:
        e.loaderDefault = kWide;
        break;
    default:
        break;
    }
    // These name checks run after the family switch and override it: "seepic" becomes
    // WindowAdjust2 whatever its family, and "closeforpic" resets to 23 x 23.
    const QString& s = entry.section;
    if (s == QLatin1String("aboutforpic") || s == QLatin1String("sysforpic") || s == QLatin1String("formpic"))
        e.loaderDefault = kWide;
    if (s == QLatin1String("seepic")) {
        e.variant = ImageVariant::WindowAdjust2;
        e.loaderDefault = kWide;
    }
    if (s == QLatin1String("next1forpic") || s == QLatin1String("next2forpic"))
        e.resetSize = {65, 26};
    if (s == QLatin1String("minimizeforpic") || s == QLatin1String("closeforpic"))
        e.resetSize = {23, 23};
    return e;
}

bool hasLine(const QString& section)
{
    // Only these two sections carry "line"; both the reset and the writer key on this test.
    return section == QLatin1String("htmforpic") || section == QLatin1String("mailforpic");
}

}  // namespace

const QList<ImageElement>& imageElementTable()
{
    // The static table is built once, on the first call, and then never changes, which keeps
    // pointers into it valid for the index below.
    static const QList<ImageElement> table = [] {
        QList<ImageElement> built;
        for (const CatalogueEntry& entry : elementCatalogue()) {
            if (entry.componentClass == ComponentClass::Image)
                built.append(describe(entry));
        }
        return built;
    }();
    return table;
}

const ImageElement* imageElement(const QString& section)
{
    // insert replaces an earlier value, so if a section name appeared twice, the later element
    // would win.
    static const QHash<QString, const ImageElement*> index = [] {
        QHash<QString, const ImageElement*> built;
        for (const ImageElement& e : imageElementTable())
            built.insert(e.entry->section, &e);
        return built;
    }();
    // value returns nullptr for an unknown name, and each caller falls back on Plain and 48 x 48.
    return index.value(section);
}

ImageSection readImageSection(const IniFile& ini, const QString& name)
{
    const ImageElement* element = imageElement(name);
    const ElementSize size = element ? element->loaderDefault : kSmall;
    const SectionReader section(ini, name);
    ImageSection i;
    i.visible = section.text(imagekeys::visible);
    i.top = section.integer(imagekeys::top, 0);
    i.left = section.integer(imagekeys::left, 0);
    i.height = section.integer(imagekeys::height, size.height);
    i.width = section.integer(imagekeys::width, size.width);
    i.cursor = section.integer(imagekeys::cursor, 0);
    i.picture = section.text(imagekeys::picture);
    i.picture2 = section.text(imagekeys::picture2);
    i.autosize = section.flag(imagekeys::autosize);
    i.proportional = section.flag(imagekeys::proportional);
    i.transparent = section.flag(imagekeys::transparent);
    i.stretch = section.flag(imagekeys::stretch);
    // Unlike the other text keys, a missing "align" reads "alnone", and a missing "timer" reads
    // 3000. Only "page1" of the picture list is read.
    i.align = section.text(imagekeys::align, QStringLiteral("alnone"));
    i.time = section.integer(imagekeys::time, 0);
    i.page1 = section.text(imagekeys::page(1));
    i.timer = section.integer(imagekeys::timer, 3000);
    i.sound = section.text(imagekeys::sound);
    i.sound2 = section.text(imagekeys::sound2);
    i.line = section.text(imagekeys::line);
    return i;
}

ImageSection imageResetSection(const QString& section)
{
    ImageSection i;
    i.visible = QStringLiteral("false");
    i.align = QStringLiteral("alnone");
    if (const ImageElement* element = imageElement(section)) {
        i.height = element->resetSize.height;
        i.width = element->resetSize.width;
        i.picture = element->entry->defaultPicture;
        // The catalogue's hover picture wins; otherwise picture2 repeats the normal picture, so a
        // default of "a.bmp" with no hover picture stores "a.bmp" twice.
        const bool ownHover = !element->entry->hoverPicture.isEmpty();
        const bool noHover = element->variant == ImageVariant::DecorationImage
                             || element->variant == ImageVariant::ChangingPicture
                             || element->variant == ImageVariant::TitleBar;
        if (!noHover)
            i.picture2 = ownHover ? element->entry->hoverPicture : i.picture;
    }
    // The default address is set even when the name has no table entry.
    if (section == QLatin1String("htmforpic"))
        i.line = defaultHomePage();
    else if (section == QLatin1String("mailforpic"))
        i.line = defaultMailAddress();
    return i;
}

void writeImageSection(IniFile& ini, const QString& name, const ImageSection& i, bool withPlacement)
{
    const ImageElement* element = imageElement(name);
    const ImageVariant variant = element ? element->variant : ImageVariant::Plain;
    SectionWriter section(ini, name);
    if (withPlacement) {
        section.text(imagekeys::visible, i.visible);
        section.integer(imagekeys::top, i.top);
        section.integer(imagekeys::left, i.left);
    }
    section.integer(imagekeys::height, i.height);
    section.integer(imagekeys::width, i.width);
    section.text(imagekeys::picture, i.picture);
    if (variant == ImageVariant::DecorationImage) {
        // Decoration images carry no cursor, sounds or hover picture.
        section.flag(imagekeys::autosize, i.autosize);
        section.flag(imagekeys::transparent, i.transparent);
        section.flag(imagekeys::stretch, i.stretch);
        return;
    }
    // The title bar drops picture2, Stretch and the sounds and adds align; the changing picture
    // drops only picture2.
    if (variant != ImageVariant::TitleBar && variant != ImageVariant::ChangingPicture)
        section.text(imagekeys::picture2, i.picture2);
    section.flag(imagekeys::autosize, i.autosize);
    section.flag(imagekeys::transparent, i.transparent);
    if (variant != ImageVariant::TitleBar)
        section.flag(imagekeys::stretch, i.stretch);
    section.integer(imagekeys::cursor, i.cursor);
    if (variant != ImageVariant::TitleBar) {
        section.text(imagekeys::sound, i.sound);
        section.text(imagekeys::sound2, i.sound2);
    }
    section.flag(imagekeys::proportional, i.proportional);
    if (variant == ImageVariant::TitleBar)
        section.text(imagekeys::align, i.align);
    if (hasLine(name))
        section.text(imagekeys::line, i.line);
}
