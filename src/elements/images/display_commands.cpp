// The display switches of the image popup menu: "透明", "自动大小", "自动缩放", "拉伸" and
// "手形鼠标" set one property of the current picture element from the item's new check state
// and store what the component then holds.
#include "elements/images/image_targets.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

namespace {

enum class Display { Transparent, AutoSize, Proportional, Stretch, HandCursor };

bool isSharedImage(const ImageElement& element)
{
    return element.entry->family == ElementFamily::SharedImage;
}

// "自动大小" switched off gives the component back the size its section holds.
void restoreStoredSize(const ImageElement& element, Image* image)
{
    const IniFile& ini = openedIni(shared().CanvasIni);
    const QString& section = element.entry->section;
    const ElementSize fallback = autoSizeFallback(element);
    image->setHeight(ini.readInteger(section, imagekeys::height, fallback.height));
    image->setWidth(ini.readInteger(section, imagekeys::width, fallback.width));
}

void runDisplaySwitch(Display display, const MenuItem* item)
{
    TakeUndoCopy();
    const ImageElement* element = popupPicture(shared().CurrentElement);
    if (!element || (display == Display::HandCursor && !isActivePicture(*element)))
        return;
    Image* image = pictureComponent(*element);
    const QString& section = element->entry->section;
    IniFile& ini = openedIni(shared().CanvasIni);
    const bool on = item->checked();
    switch (display) {
    case Display::Transparent:
        // The shared image keeps its centring under "transparent" and is never transparent.
        if (isSharedImage(*element)) {
            image->setCenter(on);
            ini.writeBool(section, imagekeys::transparent, image->center());
        } else {
            image->setTransparent(on);
            ini.writeBool(section, imagekeys::transparent, image->transparent());
        }
        break;
    case Display::AutoSize:
        image->setAutoSize(on);
        if (!on)
            restoreStoredSize(*element, image);
        ini.writeBool(section, imagekeys::autosize, image->autoSize());
        break;
    case Display::Proportional:
        image->setProportional(on);
        ini.writeBool(section, imagekeys::proportional, image->proportional());
        break;
    case Display::Stretch:
        image->setStretch(on);
        ini.writeBool(section, imagekeys::stretch, image->stretch());
        break;
    case Display::HandCursor:
        image->setCursorId(on ? cursors::HandPoint : cursors::Default);
        ini.writeInteger(section, imagekeys::cursor, image->cursorId());
        break;
    }
}

}  // namespace

void TForm3::N11Click()
{
    runDisplaySwitch(Display::Transparent, N11);
}

void TForm3::N12Click()
{
    runDisplaySwitch(Display::AutoSize, N12);
}

void TForm3::N28Click()
{
    runDisplaySwitch(Display::Proportional, N28);
}

void TForm3::N84Click()
{
    runDisplaySwitch(Display::Stretch, N84);
}

void TForm3::N25Click()
{
    runDisplaySwitch(Display::HandCursor, N25);
}
