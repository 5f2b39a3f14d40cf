// The function pictures, which show a hover picture and play a hover sound, and the display
// pictures, which drag the album windows of a played album. In design mode both are selected,
// dragged and stored like every element.
#include "canvas/popup_ticks.h"
#include "design/canvas_mode.h"
#include "design/report_once.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"
#include "model/image_section.h"

namespace {

const CatalogueEntry& pictureEntry(int image)
{
    return *catalogueEntryForComponent(QStringLiteral("Image%1").arg(image));
}

// The display pictures drag the album windows in play mode; the start-up and rim pictures
// never move the sprite window.
bool isDisplayPicture(int image)
{
    return image == 49 || image == 53 || image == 54 || image == 56 || image == 58 || image == 59;
}

void dragAlbumWindows(int image, ShiftState shift, int x, int y)
{
    if (image == 49 || image == 59)
        dragFollowers({DragFollower::MainWindow, DragFollower::AboutWindow, DragFollower::SystemWindow}, shift, x, y);
    else
        dragFollowers({DragFollower::MainWindow, DragFollower::SpriteWindow, DragFollower::AboutWindow,
                       DragFollower::SystemWindow},
                      shift, x, y);
}

}  // namespace

void TForm3::PictureMouseDown(int image, MouseButton button, ShiftState shift, int x, int y)
{
    ElementMouseDown(pictureEntry(image).section, button, shift, x, y);
}

void TForm3::PictureMouseMove(int image, ShiftState shift, int x, int y)
{
    const CatalogueEntry& entry = pictureEntry(image);
    Image* picture = Images[image];
    const auto designPart = [&] {
        if (!designerShown())
            return;
        DragElement(picture, N7->checked(), shift, x, y);
        shared().CurrentElement = entry.section;
        tickPopupItems(entry, picture);
    };

    if (isDisplayPicture(image)) {
        if (canvasPlayMode())
            dragAlbumWindows(image, shift, x, y);
        shared().HoverSoundArmed = 1;
        Button2Click();
        designPart();
        return;
    }

    designPart();
    QHash<QString, int>& armed = shared().HoverArmed;
    if (armed.value(entry.section) != 1)
        return;
    const IniFile& ini = openedIni(shared().CanvasIni);
    // A hover picture that cannot be shown is reported once in the run, and the hover look goes
    // on without it.
    loadPictureReportingOnce(picture,
                             Form1->Edit1->text() + ini.readString(entry.section, imagekeys::picture2, QString()));
    // This picture's flag is still armed, so the restore leaves its hover picture alone.
    Button2Click();
    playElementSound(entry.section, imagekeys::sound2);
    armed[entry.section] = 0;
}

void TForm3::PictureMouseUp(int image, MouseButton, ShiftState, int, int)
{
    ReleaseElement(pictureEntry(image).section, Images[image], N7->checked());
}
