#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

// The sample album as the tutorial's steps build it, drawn from the sample album's own pictures
// at the places the steps give its elements.
namespace TutorialSteps::Album {

// The window a new interface starts with: empty, with the desktop's title bar (480 x 360).
QImage newInterface();

// The main window after the given step, from step 2 on: the sample background with every
// element the steps up to this one have placed (646 x 486; 646 x 537 from the step that extends
// the window downwards).
QImage mainWindow(int step);

// What a step's picture shows of the album and the places of what the step adds on it.
struct Stage {
    QImage image;
    std::vector<QRect> marks;
};
Stage stage(int step);

// The places of elements, in the main window.
QRect windowButton(int index);    // 0 minimise, 1 interface switch, 2 close
QRect mainImage(int number);      // 1 .. 8
QRect subImage(int index);        // 0 .. 8, row by row
QRect functionButton(int index);  // 0 .. 3 on the extension: settings, screen saver, about, exit
// The places of the system-settings window's buttons, in that window (0 .. 3, the last is OK).
QRect settingsButton(int index);

// The stored colours of captions the steps set, as the album shows them.
QColor functionCaptionColour();
QColor settingsCaptionColour(int index);

}  // namespace TutorialSteps::Album
