// The main window's elements by their section names, the picture-browser panel and the text box.
#include "forms/tform3.h"
#include "loader/loader_fonts.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/element_catalogue.h"
#include "model/picture_browser_section.h"
#include "model/text_box_section.h"
#include "platform/controls/memo_edges.h"

namespace {

// The family is tested before the section name. Sub buttons and sub titles follow the mode rule,
// the sections "seebutton" and "seelabel" are design-only, and everything else is always shown.
ShowRule showRuleOf(const CatalogueEntry& entry)
{
    if (entry.family == ElementFamily::SubButton || entry.family == ElementFamily::SubTitle)
        return ShowRule::ModeRule;
    if (entry.section == QLatin1String("seebutton") || entry.section == QLatin1String("seelabel"))
        return ShowRule::DesignOnly;
    return ShowRule::Always;
}

// The frames "shape1" .. "shape5" are the window-adjust items 6 .. 10.
constexpr int kFirstFrameItem = 6;

}  // namespace

// Looks the section up in the element catalogue and takes its control from the main window by
// component name. It then picks the template by the catalogue's component class. An unknown
// section, or a class with no template, changes nothing.
void applyMainWindowElement(LoaderRun& run, const QString& section)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    if (!entry)
        return;
    // The static casts below rely on the catalogue's componentClass matching the control's real
    // type.
    QWidget* component = Form3->component(entry->componentName);
    switch (entry->componentClass) {
    case ComponentClass::SpeedButton:
        applyButtonSection(run, section, static_cast<SpeedButton*>(component), showRuleOf(*entry));
        break;
    case ComponentClass::Label:
        applyTitleSection(run, section, static_cast<Label*>(component), showRuleOf(*entry));
        break;
    case ComponentClass::Image: {
        // The default size, variant and window-adjust item come from the image table, looked up by
        // the same section name.
        const ImageElement* element = imageElement(section);
        ApplyImageSection(run, section, static_cast<Image*>(component), element->loaderDefault.height,
                          element->loaderDefault.width, element->variant, element->windowAdjustItem);
        break;
    }
    case ComponentClass::Shape:
        // Frame number n is item 6 + n - 1, so shape1 is item 6 and shape5 is item 10.
        ApplyFrameSection(run, section, static_cast<Shape*>(component), kFirstFrameItem + entry->number - 1);
        break;
    default:
        break;
    }
}

// Sets Panel1's bounds and colour, the pens of the two shapes, and the picture of Images[64], then
// shows the panel. A section whose visible is not exactly "true" changes none of them.
void applyPictureBrowserSection(LoaderRun& run)
{
    const PictureBrowserSection section = readPictureBrowserSection(run.ini());
    if (section.visible != QLatin1String("true"))
        return;
    // Shapes[8] takes pen1 and color1, and Shapes[7] takes pen2 and color2.
    Shape* outerFrame = Form3->Shapes[8];
    Shape* innerRectangle = Form3->Shapes[7];
    Form3->Panel1->setBounds(section.left, section.top, section.width, section.height);
    outerFrame->setPenWidth(section.pen1);
    innerRectangle->setPenWidth(section.pen2);
    outerFrame->setPenColor(section.color1);
    innerRectangle->setPenColor(section.color2);
    Form3->Panel1->setColor(section.color);
    // A missing or undecodable picture leaves Images[64] with its current picture, and the panel
    // is shown all the same.
    if (const std::optional<Picture> picture = run.picture(section.picture))
        Form3->Images[64]->setPicture(*picture);
    Form3->Panel1->show();
}

void applyTextBoxSection(LoaderRun& run)
{
    const TextBoxSection section = readTextBoxSection(run.ini());
    if (section.visible != QLatin1String("true"))
        return;
    Memo* memo = Form3->Memo1;
    // Any border style other than "bssingle" turns the border off.
    memo->setBorder(section.borderStyle == QLatin1String("bssingle"));
    setMemoCtl3D(memo, section.ctl3d);
    memo->setColor(section.color);
    memo->setBounds(section.left, section.top, section.width, section.height);

    // Matches below are case-sensitive and differ per key. "left" sets the alignment but "Left"
    // keeps the old one, while the bevel and scroll-bar values must be capitalised. Any value not
    // matched leaves the memo's current setting.
    if (section.alignment == QLatin1String("left"))
        memo->setAlignment(Alignment::Left);
    else if (section.alignment == QLatin1String("center"))
        memo->setAlignment(Alignment::Center);
    else if (section.alignment == QLatin1String("right"))
        memo->setAlignment(Alignment::Right);

    if (section.bevelKind == QLatin1String("Flat"))
        setMemoBevelKind(memo, BevelKind::Flat);
    else if (section.bevelKind == QLatin1String("None"))
        setMemoBevelKind(memo, BevelKind::None);
    else if (section.bevelKind == QLatin1String("Soft"))
        setMemoBevelKind(memo, BevelKind::Soft);
    else if (section.bevelKind == QLatin1String("Tile"))
        setMemoBevelKind(memo, BevelKind::Tile);

    if (section.scrollBars == QLatin1String("Both"))
        memo->setScrollBars(Memo::Both);
    else if (section.scrollBars == QLatin1String("Horizontal"))
        memo->setScrollBars(Memo::Horizontal);
    else if (section.scrollBars == QLatin1String("None"))
        memo->setScrollBars(Memo::NoScrollBars);
    else if (section.scrollBars == QLatin1String("Vertical"))
        memo->setScrollBars(Memo::Vertical);

    // The same font keys feed both steps. Styles are merged onto the memo's current font first,
    // then charset, colour, height, name and size overwrite it.
    memo->setFont(withFontKeys(withStylesAdded(memo->font(), section.font), section.font));
    memo->show();
}
