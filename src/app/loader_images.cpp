// The image routine: one image section on one picture element of the main window.
#include "app/loader_run.h"
#include "app/loader_templates.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "model/window_sections.h"
#include "platform/controls/image.h"

namespace {

// In play mode a JPEG that the element scales to its own size is decoded at that size: nothing
// can later show it at its natural size. In design mode the popup commands may turn scaling or
// auto-size on later, which needs the whole picture.
QSize shownSize(const LoaderRun& run, const Image* element, const ImageSection& section, ImageVariant variant)
{
    if (!run.playMode() || variant == ImageVariant::TitleBar || element->autoSize() || section.autosize)
        return {};
    if (!section.stretch && !section.proportional)
        return {};
    return {section.width, section.height};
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

void ApplyImageSection(LoaderRun& run, const QString& name, Image* element, int defaultHeight, int defaultWidth,
                       ImageVariant variant, int windowAdjustItem)
{
    ImageSection section = readImageSection(run.ini(), name);
    if (section.visible != QLatin1String("true"))
        return;
    const SectionReader keys(run.ini(), name);
    section.height = keys.integer(imagekeys::height, defaultHeight);
    section.width = keys.integer(imagekeys::width, defaultWidth);

    const bool changing = variant == ImageVariant::ChangingPicture;
    if (changing)
        shared().SlideIndex = 1;
    element->setBounds(section.left, section.top, section.width, section.height);
    if (variant != ImageVariant::DecorationImage)
        element->setCursorId(qint16(section.cursor));
    const QString& stored = changing && section.time >= 1 ? section.page1 : section.picture;
    if (const std::optional<Picture> picture = run.picture(stored, shownSize(run, element, section, variant)))
        element->setPicture(*picture);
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
