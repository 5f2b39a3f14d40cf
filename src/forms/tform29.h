#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/timer.h"

#include <QRegion>

#include <optional>

// The sprite window "框架": a borderless window on top of the album that shows one picture and
// is cut to the figure in it, so that only the figure stands on the desktop.
class TForm29 : public Form {
public:
    TForm29();

    Image* Image1;    // the sprite picture, hidden; the window paints it itself
    Edit* Edit1;      // the walk state: empty (not started), "vask", "tessoru", "pallimore"
    Button* Button1;  // hidden; its click re-cuts the window to its picture
    // The walk timers: Timer2 walks forward ("vask"), Timer4 backward ("tessoru"). A press on the
    // main window's background pauses the one in use until the release.
    Timer* Timer2;
    Timer* Timer4;
    // Opens on a right click only once the main window's activation switched it on in design
    // mode.
    PopupMenu* PopupMenu1;

    // Cuts the window to its picture: the colour of the picture's top-left pixel is left out.
    void Button1Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The region of the picture's pixels whose colour differs from key, column by column; none
    // when the picture has no such pixel.
    static std::optional<QRegion> BuildColourKeyRegion(const QImage& bitmap, QRgb key);
};

extern TForm29* Form29;
