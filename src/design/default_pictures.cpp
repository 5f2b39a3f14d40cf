/*
 * Loads the default pictures that element commands give, from the program folder named in
 * Form1->Edit4. A load failure becomes one message saying nothing was changed.
 * checkDefaultPictures loads each section's picture only to prove it can be loaded, and discards
 * the result.
 */
#include "design/default_pictures.h"

#include "forms/tform1.h"

#include "model/element_catalogue.h"
#include "model/window_sections.h"

#include "platform/core/platform_error.h"

Picture defaultPicture(const QString& storedPath)
{
    try {
        return Picture::load(Form1->Edit4->text() + storedPath);
    } catch (const PlatformError& error) {
        throw PlatformError(QStringLiteral("控件的默认图片无法载入，没有做任何改动。\n") + error.message());
    }
}

QString defaultPictureOf(const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    if (!entry)
        return {};
    // A window section takes the sprite window's default picture key, whatever its catalogue entry
    // holds.
    if (entry->componentClass == ComponentClass::Window)
        return spritekeys::defaultPicture;
    if (entry->componentClass == ComponentClass::Image)
        return entry->defaultPicture;
    return {};
}

void checkDefaultPictures(const QStringList& sections)
{
    for (const QString& section : sections) {
        const QString picture = defaultPictureOf(section);
        if (!picture.isEmpty())
            defaultPicture(picture);
    }
}
