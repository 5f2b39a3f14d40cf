/*
 * Sorts the image popup menu's picture elements using only each element's catalogue family and
 * section name: which are passive, which take clicks or the hover-picture command, which show
 * their default at once, and what size auto-size falls back to. pictureComponent finds the
 * element's picture on the main window by component name.
 */
#include "elements/images/image_targets.h"

#include "forms/tform3.h"

namespace {

using enum ElementFamily;

// Passive means one of six display families, or the section "wallforpic" whatever its family.
bool isPassivePicture(const ImageElement& element)
{
    switch (element.entry->family) {
    case DecorationImage:
    case CaptionPicture:
    case SharedImage:
    case PageIndicatorPicture:
    case ChangingPicture:
    case RimPicture:
        return true;
    default:
        return element.entry->section == QLatin1String("wallforpic");
    }
}

}  // namespace

const ImageElement* popupPicture(const QString& section)
{
    const ImageElement* element = imageElement(section);
    // A title-bar variant is refused like an unknown name, so the caller gets null for both.
    if (!element || element->variant == ImageVariant::TitleBar)
        return nullptr;
    return element;
}

bool isActivePicture(const ImageElement& element)
{
    return !isPassivePicture(element);
}

bool hasHoverPictureCommand(const ImageElement& element)
{
    return isActivePicture(element) && element.entry->family != SubImage;
}

QString defaultHoverPicture(const ImageElement& element)
{
    const CatalogueEntry& entry = *element.entry;
    // An empty catalogue hover picture falls back to the default picture.
    return entry.hoverPicture.isEmpty() ? entry.defaultPicture : entry.hoverPicture;
}

bool showsDefaultAtOnce(const ImageElement& element)
{
    const QString& section = element.entry->section;
    if (section == QLatin1String("minimizeforpic") || section == QLatin1String("closeforpic"))
        return true;
    // The rim family is passive but left out; the minimise and close sections count whatever their
    // family.
    return isPassivePicture(element) && element.entry->family != RimPicture;
}

ElementSize autoSizeFallback(const ImageElement& element)
{
    switch (element.entry->family) {
    case MainImage:
    case SubImage:
    case DecorationImage:
        return {58, 58};
    default:
        return {84, 41};
    }
}

Image* pictureComponent(const ImageElement& element)
{
    return static_cast<Image*>(Form3->component(element.entry->componentName));
}
