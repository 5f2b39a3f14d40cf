// The defaults the designer's tools write for the display elements with keys of their own: the
// title bar, the text box, the picture browser and the sprite window.
#include "designer/tool_resets.h"

#include "albumwindows/sprite_window_place.h"
#include "canvas/text_box.h"
#include "design/default_pictures.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/image_section.h"
#include "model/picture_browser_section.h"
#include "model/text_box_section.h"
#include "model/window_sections.h"

#include "platform/core/stored_path.h"
#include "platform/vcl_color.h"

#include <optional>

namespace {

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

}  // namespace

void resetTitleBarTool(const QString& section)
{
    Image* titleBar = Form3->Images[38];
    const ImageSection reset = imageResetSection(section);
    const Picture picture = defaultPicture(reset.picture);
    SectionWriter keys(canvasIni(), section);

    keys.integer(imagekeys::height, reset.height);
    keys.integer(imagekeys::width, reset.width);
    keys.text(imagekeys::picture, reset.picture);
    titleBar->setPicture(picture);
    keys.flag(imagekeys::autosize, reset.autosize);
    keys.flag(imagekeys::transparent, reset.transparent);
    keys.integer(imagekeys::cursor, reset.cursor);
    keys.flag(imagekeys::proportional, reset.proportional);
    keys.text(imagekeys::align, reset.align);

    titleBar->setAlign(Align::None);
    titleBar->setProportional(false);
    titleBar->setCursorId(cursors::Default);
    titleBar->setAutoSize(false);
    titleBar->setTransparent(false);
    titleBar->setHeight(reset.height);
    titleBar->setWidth(reset.width);
}

void resetTextBoxTool(const QString&)
{
    writeTextBoxResetSection(canvasIni(), false);
    resetTextBox(Form3->Memo1);
}

// The browser's background picture is loaded only when its file is there, and before anything is
// written, so that one that cannot be read changes nothing; the panel then takes its place, size,
// frames and colour from the section, where an earlier place stays.
void resetPictureBrowserTool(const QString& section)
{
    IniFile& ini = canvasIni();
    const QString picture = catalogueEntryForSection(section)->defaultPicture;
    const QString file = Form1->Edit1->text() + picture;
    const std::optional<Picture> background = fileExists(file) ? std::optional(Picture::load(file)) : std::nullopt;
    SectionWriter keys(ini, section);
    keys.integer(QStringLiteral("height"), 280);
    keys.integer(QStringLiteral("width"), 280);
    keys.integer(QStringLiteral("color1"), 0);
    keys.integer(QStringLiteral("color2"), 0);
    keys.integer(QStringLiteral("color"), vclcolors::BtnFace);
    keys.integer(QStringLiteral("pen1"), 1);
    keys.integer(QStringLiteral("pen2"), 1);
    keys.text(QStringLiteral("picture"), picture);
    if (background)
        Form3->Images[64]->setPicture(*background);
    keys.text(QStringLiteral("small"), QStringLiteral("false"));

    const PictureBrowserSection browser = readPictureBrowserSection(ini);
    Form3->Panel1->setBounds(browser.left, browser.top, browser.width, browser.height);
    Shape* outerFrame = Form3->Shapes[8];
    Shape* innerRectangle = Form3->Shapes[7];
    outerFrame->setPenWidth(browser.pen1);
    outerFrame->setPenColor(browser.color1);
    innerRectangle->setPenWidth(browser.pen2);
    innerRectangle->setPenColor(browser.color2);
    Form3->Panel1->setColor(browser.color);
}

void resetSpriteWindowTool(const QString&)
{
    const Picture picture = defaultPicture(spritekeys::defaultPicture);
    canvasIni().writeString(spritekeys::move, spritekeys::picture(0), spritekeys::defaultPicture);
    Form29->Image1->setPicture(picture);
    fitSpriteToPicture();
}
