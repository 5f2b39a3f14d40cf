// The palette's add commands of the picture families: main and sub images, decoration images
// and frames.
#include "design/default_pictures.h"
#include "designer/element_default_writers.h"
#include "designer/palette_add.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "model/frame_section.h"

namespace {

// Main and sub images, all with a hover picture and no "line". A default picture that cannot be
// loaded ends the command before anything is written; stretch stays as it was.
void writeImage(IniFile& ini, const CatalogueEntry& element)
{
    auto* image = static_cast<Image*>(Form3->component(element.componentName));
    writePictureDefaults(ini, element.section, image, imageResetSection(element.section));
    Form7->Label1->setCaption(element.section);
}

// Decoration images have no hover picture, cursor or sounds.
void writeDecoration(IniFile& ini, const CatalogueEntry& element)
{
    auto* image = static_cast<Image*>(Form3->component(element.componentName));
    const ImageSection defaults = imageResetSection(element.section);
    const Picture picture = defaultPicture(defaults.picture);
    SectionWriter keys(ini, element.section);

    keys.integer(imagekeys::height, defaults.height);
    keys.integer(imagekeys::width, defaults.width);
    keys.text(imagekeys::picture, defaults.picture);
    image->setPicture(picture);
    keys.flag(imagekeys::autosize, defaults.autosize);
    keys.flag(imagekeys::transparent, defaults.transparent);
    keys.flag(imagekeys::stretch, defaults.stretch);

    image->setAutoSize(false);
    image->setTransparent(false);
    image->setHeight(defaults.height);
    image->setWidth(defaults.width);
    Form7->Label1->setCaption(element.section);
}

void writeFrame(IniFile& ini, const CatalogueEntry& element)
{
    auto* frame = static_cast<Shape*>(Form3->component(element.componentName));
    const FrameSection defaults = frameResetSection();
    SectionWriter keys(ini, element.section);

    frame->setHeight(defaults.height);
    frame->setWidth(defaults.width);
    keys.integer(framekeys::height, frame->height());
    keys.integer(framekeys::width, frame->width());
    keys.integer(framekeys::lcolor, defaults.lcolor);
    keys.integer(framekeys::wcolor, defaults.wcolor);
    keys.integer(framekeys::size, defaults.size);
    keys.integer(framekeys::shape, defaults.shape);
    keys.integer(framekeys::mode, defaults.mode);
    keys.integer(framekeys::style, defaults.style);
    keys.integer(framekeys::align, defaults.align);

    // The look the keys describe: a white rectangle with a black one-pixel outline in copy mode.
    frame->setAlign(Align::None);
    frame->setBrushColor(defaults.lcolor);
    frame->setBrushStyle(Shape::Solid);
    frame->setPenColor(defaults.wcolor);
    frame->setPenMode(Shape::Copy);
    frame->setPenWidth(defaults.size);
    frame->setShape(Shape::Rectangle);
    Form7->Label1->setCaption(element.section);
}

}  // namespace

void TForm7::Image2Click()
{
    addFromPalette(ElementFamily::MainImage, writeImage);
}

void TForm7::Image3Click()
{
    addFromPalette(ElementFamily::SubImage, writeImage);
}

void TForm7::Image1Click()
{
    addFromPalette(ElementFamily::DecorationImage, writeDecoration);
}

void TForm7::Image5Click()
{
    addFromPalette(ElementFamily::Frame, writeFrame);
}
