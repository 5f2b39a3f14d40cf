// The image routine: one image section on one picture element of the main window.
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/window_sections.h"
#include "platform/controls/image.h"

namespace {

// An image section as the routine applies it: a section without "height" and "width" takes the
// element's default size.
ImageSection appliedSection(const LoaderRun& run, const QString& name, int defaultHeight, int defaultWidth)
{
    ImageSection section = readImageSection(run.ini(), name);
    const SectionReader keys(run.ini(), name);
    section.height = keys.integer(imagekeys::height, defaultHeight);
    section.width = keys.integer(imagekeys::width, defaultWidth);
    return section;
}

// The picture file a section loads into its element, and how the element lays it out once the
// section is applied: the section sets the size and switches after the picture, and auto-size
// left on by an earlier run gives the element its picture's size all the same. The title bar may
// dock across the window and keeps a stretch of its own, so its picture is taken whole.
struct SectionPicture {
    QString stored;
    PictureLayout layout;
};

SectionPicture sectionPicture(const Image* element, const ImageSection& section, ImageVariant variant)
{
    SectionPicture picture;
    picture.stored = variant == ImageVariant::ChangingPicture && section.time >= 1 ? section.page1 : section.picture;
    if (variant == ImageVariant::TitleBar)
        return picture;
    picture.layout.box = QSize(section.width, section.height);
    picture.layout.autoSize = element->autoSize() || section.autosize;
    picture.layout.stretch = section.stretch;
    picture.layout.proportional = section.proportional;
    return picture;
}

bool shown(const LoaderRun& run, ImageVariant variant, int windowAdjustItem)
{
    switch (variant) {
    case ImageVariant::SubImage:
        return run.subElementsShown();
    case ImageVariant::DecorationImage:
        return !HeldForWindowAdjust(run, windowAdjustItem);
    case ImageVariant::WindowAdjust2:
        return run.designMode();
    default:
        return true;
    }
}

}  // namespace

bool HeldForWindowAdjust(const LoaderRun& run, int item)
{
    const WindowAdjustSection adjust = readWindowAdjustSection(run.ini());
    return (adjust.right && adjust.appear == item) || (adjust.down && adjust.appear2 == item);
}

void prefetchImageSection(LoaderRun& run, const QString& name)
{
    const ImageElement* element = imageElement(name);
    if (!element)
        return;
    // Only the keys that choose the picture and its layout: every read looks at the file.
    const SectionReader keys(run.ini(), name);
    if (keys.text(imagekeys::visible) != QLatin1String("true"))
        return;
    ImageSection section;
    section.picture = keys.text(imagekeys::picture);
    if (element->variant == ImageVariant::ChangingPicture) {
        section.time = keys.integer(imagekeys::time, 0);
        section.page1 = keys.text(imagekeys::page(1));
    }
    section.height = keys.integer(imagekeys::height, element->loaderDefault.height);
    section.width = keys.integer(imagekeys::width, element->loaderDefault.width);
    section.autosize = keys.flag(imagekeys::autosize);
    section.stretch = keys.flag(imagekeys::stretch);
    section.proportional = keys.flag(imagekeys::proportional);
    const auto* image = static_cast<const Image*>(Form3->component(element->entry->componentName));
    const SectionPicture picture = sectionPicture(image, section, element->variant);
    run.prefetch(picture.stored, picture.layout);
}

void ApplyImageSection(LoaderRun& run, const QString& name, Image* element, int defaultHeight, int defaultWidth,
                       ImageVariant variant, int windowAdjustItem)
{
    const ImageSection section = appliedSection(run, name, defaultHeight, defaultWidth);
    if (section.visible != QLatin1String("true"))
        return;

    const bool changing = variant == ImageVariant::ChangingPicture;
    if (changing)
        shared().SlideIndex = 1;
    element->setBounds(section.left, section.top, section.width, section.height);
    if (variant != ImageVariant::DecorationImage)
        element->setCursorId(qint16(section.cursor));
    const SectionPicture picture = sectionPicture(element, section, variant);
    if (const std::optional<Picture> loaded = run.picture(picture.stored, picture.layout))
        element->setPicture(*loaded);
    if (variant == ImageVariant::TitleBar && section.align == QLatin1String("altop"))
        element->setAlign(Align::Top);
    element->setAutoSize(section.autosize);
    element->setProportional(section.proportional);
    if (variant == ImageVariant::SharedImage)
        element->setCenter(section.transparent);
    else
        element->setTransparent(section.transparent);
    if (variant != ImageVariant::TitleBar)
        element->setStretch(section.stretch);
    if (changing)
        Form3->Timer2->setInterval(section.timer);
    if (shown(run, variant, windowAdjustItem))
        element->show();
}
