// The events of the page and item elements of the main window.
#include "forms/tform3.h"

namespace {

using ElementForm = TForm3::ElementForm;
using PageCommand = TForm3::PageCommand;
using ItemCommand = TForm3::ItemCommand;

// The components of each page command, by section number 1 .. 4 (first, previous, next, last);
// their component numbers run previous, next, first, last.
constexpr int kPageButtons[] = {33, 31, 32, 34};
constexpr int kPagePictures[] = {43, 41, 42, 44};
constexpr int kPageTitles[] = {35, 33, 34, 36};

// Previous item and next item in their three forms.
constexpr int kItemButtons[] = {43, 44};
constexpr int kItemPictures[] = {51, 52};
constexpr int kItemTitles[] = {43, 44};

}  // namespace

void TForm3::bindPagesAndItems()
{
    Button1->events.onClick = [this] { Button1Click(); };
    Button7->events.onClick = [this] { Button7Click(); };

    for (int n = 1; n <= 4; ++n) {
        const auto command = PageCommand(n);
        SpeedButtons[kPageButtons[n - 1]]->events.onClick = [this, command] {
            PageCommandClick(command, ElementForm::Button);
        };
        Images[kPagePictures[n - 1]]->events.onClick = [this, command] {
            PageCommandClick(command, ElementForm::Picture);
        };
        Labels[kPageTitles[n - 1]]->events.onClick = [this, command] { PageCommandClick(command, ElementForm::Title); };
    }
    for (int n = 1; n <= 2; ++n) {
        const auto command = ItemCommand(n);
        SpeedButtons[kItemButtons[n - 1]]->events.onClick = [this, command] {
            ItemCommandClick(command, ElementForm::Button);
        };
        Images[kItemPictures[n - 1]]->events.onClick = [this, command] {
            ItemCommandClick(command, ElementForm::Picture);
        };
        Labels[kItemTitles[n - 1]]->events.onClick = [this, command] { ItemCommandClick(command, ElementForm::Title); };
    }

    // The minimise, close and page pictures show their hover picture and play their hover sound
    // as the other function pictures do; the canvas gave them the plain element model.
    for (int image : {39, 40, 41, 42, 43, 44}) {
        Images[image]->events.onMouseDown = [this, image](MouseButton b, ShiftState s, int x, int y) {
            PictureMouseDown(image, b, s, x, y);
        };
        Images[image]->events.onMouseMove = [this, image](ShiftState s, int x, int y) {
            PictureMouseMove(image, s, x, y);
        };
        Images[image]->events.onMouseUp = [this, image](MouseButton b, ShiftState s, int x, int y) {
            PictureMouseUp(image, b, s, x, y);
        };
    }
}
