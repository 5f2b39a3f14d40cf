// The sample album as each tutorial step leaves it.
#include "tutorial_step_album.h"

#include "art_kit.h"
#include "glyphs.h"
#include "pictures.h"
#include "sample_album.h"
#include "sample_look.h"

#include <QPainter>

using namespace Art;
using namespace SampleAlbum::Draw;

namespace TutorialSteps::Album {
namespace {

// The steps that change what the album shows.
enum StepNumber {
    // Numbers missing from this list, such as 2 and 14, reach stage's default case and get the
    // main window as mainWindow draws it for that number, with no marks. mainWindow compares with
    // >= and ==, so each value decides which elements appear from that step on.
    kStepNewInterface = 1,
    kStepFunctionPictures = 3,
    kStepWindowButtons = 4,
    kStepInterfaceList = 5,
    kStepPageButtons = 6,
    kStepSubImages = 7,
    kStepSubButtons = 8,
    kStepMainImages = 9,
    kStepMenuTabs = 10,
    kStepQuickLink = 11,
    kStepLinkConversion = 12,
    kStepAssociation = 13,
    kStepPageIndicator = 15,
    kStepTitlePicture = 16,
    kStepAdjustTab = 17,
    kStepExtension = 18,
    kStepFunctionButtons = 19,
    kStepSettingsWindow = 20,
    kStepSettingsButtons = 21,
    kStepAboutWindow = 22,
    kStepStartupWindow = 23,
    kStepEndWindow = 24,
};

// The extension strip starts at 471 and is 66 high, so it ends at 537, the extended height, and
// overlaps the last 15 rows of the 486-high window.
constexpr int kWindowHeight = 486;
constexpr int kExtendedHeight = 537;

// Where the function pictures stand with their default pictures before they are dressed.
const QRect kDefaultMinimize(398, 42, 23, 23);
// These three defaults are drawn only at step 3. From step 4 on, the window buttons at
// windowButton(0..2) take their place.
const QRect kDefaultSwitch(439, 32, 84, 41);
const QRect kDefaultClose(539, 42, 23, 23);

// The order follows windowButton(index), whose lefts are 517, 557 and 597, and the marks that
// stage gives step 4.
const WindowButton kWindowButtons[] = {WindowButton::Minimize, WindowButton::Switch, WindowButton::Close};

struct PageButtonPlace {
    int left;
    PageButton kind;
};
// Each button is 52 wide, so they span 91..143, 148..200, 345..397 and 401..453 along the header
// row at kPageButtonTop.
const PageButtonPlace kPageButtons[] = {
    {91, PageButton::First}, {148, PageButton::Previous}, {345, PageButton::Next}, {401, PageButton::Last}};
constexpr int kPageButtonTop = 37;

// mainWindow draws the indicator at this rectangle, and stage uses the same rectangle as step 15's
// mark.
const QRect kPageIndicatorPlace(537, 39, 72, 56);
// mainWindow shows the title picture only when step equals kStepTitlePicture, so it is gone again
// from step 17 on.
const QRect kTitlePlace(24, 82, 465, 385);
const QRect kAdjustPlace(520, 420, 111, 33);
const QRect kExtensionPlace(0, 471, 646, 66);
// The album windows stand 23 right of and 80 below the main window's corner.
const QRect kAlbumWindow(23, 80, 465, 385);
// The OK rectangle is in the album window's own coordinates. stage shifts it by kAlbumWindow's
// corner, giving (382, 413) in the main window.
const QRect kAboutOk(359, 333, 88, 40);

QRect pageButton(int index)
{
    // The index must be 0..3, since it reads kPageButtons directly.
    return QRect(kPageButtons[index].left, kPageButtonTop, 52, 26);
}

QRect subButton(int index)
{
    // The column is index % 3 and the row is index / 3. Index 4, for example, gives (184, 230,
    // 141, 91). Each cell is slightly larger than the matching subImage cell, (185, 231, 138, 88).
    return QRect(29 + index % 3 * 155, 104 + index / 3 * 126, 141, 91);
}

void drawSubImages(QPainter& painter, int step)
{
    for (int index = 0; index < 9; ++index) {
        // subImage counts from 0, while the picture numbers passed to Pictures::subImage and photo
        // count from 1.
        const QRect place = subImage(index);
        // Steps 7 to 10 show the default pictures, and from step 11 on the quick link's photos
        // replace them.
        if (step < kStepQuickLink) {
            // The default pictures at their own size, as the designer shows them.
            painter.drawImage(place.topLeft(), Pictures::subImage(index + 1));
        } else {
            // The quick link's first page, scaled into the sub images keeping its shape.
            painter.drawImage(place.topLeft(), photo(index + 1, 138, 86));
        }
    }
}

void drawMainImages(QPainter& painter, int step)
{
    for (int number = 1; number <= 8; ++number) {
        const QRect place = mainImage(number);
        if (step < kStepMenuTabs) {
            // The clip keeps each default picture inside its 111 x 33 place whatever its own size.
            // save and restore drop the clip again before the next picture.
            painter.save();
            painter.setClipRect(place);
            painter.drawImage(place.topLeft(), Pictures::mainImage(number));
            painter.restore();
        } else {
            painter.drawImage(place.topLeft(), menuTab(number, false));
        }
    }
}

// An album window over the finished main window, which steps back behind it.
QImage withAlbumWindow(const QImage& window)
{
    // The window behind is always the one from step 19, 646 x 537, whichever later step asks. The
    // fill dims it, and a shadow offset by (5, 6) sits under the 465 x 385 window.
    QImage image = mainWindow(kStepFunctionButtons);
    QPainter painter(&image);
    prepare(painter);
    painter.fillRect(image.rect(), QColor(31, 43, 65, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRect(kAlbumWindow.translated(5, 6));
    painter.drawImage(kAlbumWindow.topLeft(), window);
    return image;
}

// The start-up and end windows stand alone in the middle of the screen.
Stage onScreen(const QImage& window)
{
    // The screen keeps the main window's 646 x 486 size. A 480 x 360 window, for example, lands at
    // ((646 - 480) / 2, (486 - 360) / 2) = (83, 63), and that place is the stage's only mark.
    QImage image = canvas(646, kWindowHeight);
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(image.rect()), Palette::faceBottom, Palette::ink);
    const QRect place(QPoint((646 - window.width()) / 2, (kWindowHeight - window.height()) / 2), window.size());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRect(place.translated(5, 6));
    painter.drawImage(place.topLeft(), window);
    return {image, {place}};
}

// Collects place(i) for i from first up to first + count - 1. mainImage passes first = 1 so that
// it gets numbers 1..8.
std::vector<QRect> places(int count, QRect (*place)(int), int first = 0)
{
    std::vector<QRect> all;
    for (int i = first; i < first + count; ++i)
        all.push_back(place(i));
    return all;
}

}  // namespace

QImage newInterface()
{
    // Three translucent shapes, 17 wide and 23 apart, stand at 408, 431 and 454 in the 26-high
    // title bar. The 2-wide frame, centred one pixel in, covers the outer two rows and columns.
    QImage image = canvas(480, 360, QColor(0xec, 0xe9, 0xe2));
    QPainter painter(&image);
    prepare(painter);
    fillVertical(painter, QRectF(0, 0, 480, 26), Palette::faceTop, Palette::faceBottom);
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(246, 243, 236, 150));
        painter.drawRoundedRect(QRectF(408 + i * 23, 6, 17, 14), 2, 2);
    }
    painter.setPen(QPen(Palette::ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, 478, 358));
    return image;
}

QRect windowButton(int index)
{
    return QRect(517 + index * 40, 15, 34, 24);
}

QRect mainImage(int number)
{
    // Number 1 starts at 106 and each next one is 39 lower, so number 8 spans 379..412.
    return QRect(518, 106 + (number - 1) * 39, 111, 33);
}

QRect subImage(int index)
{
    return QRect(31 + index % 3 * 154, 105 + index / 3 * 126, 138, 88);
}

QRect functionButton(int index)
{
    // Top 492 lies inside the extension strip (471..537), so these places only exist on the
    // extended window.
    static const int lefts[] = {35, 188, 342, 494};
    return QRect(lefts[index], 492, 118, 28);
}

QRect settingsButton(int index)
{
    // These places are in the settings window's coordinates, not the main window's.
    static const int tops[] = {60, 142, 227, 313};
    return QRect(50, tops[index], 88, 40);
}

QColor functionCaptionColour()
{
    return QColor(128, 128, 255);
}

QColor settingsCaptionColour(int index)
{
    // Indexes 0 to 2 get one colour and index 3, the OK button, gets the other.
    return index < 3 ? QColor(255, 186, 255) : QColor(128, 0, 255);
}

QImage mainWindow(int step)
{
    // The canvas grows to 537 from step 18 on, so the extension strip drawn later fits.
    QImage image = canvas(646, step >= kStepExtension ? kExtendedHeight : kWindowHeight);
    QPainter painter(&image);
    prepare(painter);
    painter.drawImage(0, 0, mainBackground(Theme::Evening));
    if (step == kStepFunctionPictures) {
        painter.drawImage(kDefaultMinimize.topLeft(), Pictures::minimizeButton(false));
        painter.drawImage(kDefaultSwitch.topLeft(), Pictures::functionButton(Glyph::switchSkin));
        painter.drawImage(kDefaultClose.topLeft(), Pictures::closeButton(false));
    }
    if (step >= kStepWindowButtons) {
        for (int i = 0; i < 3; ++i)
            painter.drawImage(windowButton(i).topLeft(), SampleAlbum::Draw::windowButton(kWindowButtons[i], false));
    }
    // The page buttons pass through seeThrough before drawing, and stay from step 6 on.
    if (step >= kStepPageButtons) {
        for (int i = 0; i < 4; ++i)
            painter.drawImage(pageButton(i).topLeft(),
                              seeThrough(SampleAlbum::Draw::pageButton(kPageButtons[i].kind, false)));
    }
    if (step >= kStepSubImages)
        drawSubImages(painter, step);
    if (step >= kStepMainImages)
        drawMainImages(painter, step);
    if (step >= kStepPageIndicator)
        painter.drawImage(kPageIndicatorPlace.topLeft(), pageIndicator(0));
    if (step == kStepTitlePicture)
        painter.drawImage(kTitlePlace.topLeft(), welcome());
    if (step >= kStepAdjustTab)
        painter.drawImage(kAdjustPlace.topLeft(), adjustTab(false));
    if (step >= kStepExtension)
        painter.drawImage(kExtensionPlace.topLeft(), extensionStrip());
    // Caption bars only overlay the function-button places. They need the extended window, which
    // step 19 already has.
    if (step >= kStepFunctionButtons) {
        for (int i = 0; i < 4; ++i)
            captionBar(painter, functionButton(i), 48, functionCaptionColour());
    }
    return image;
}

Stage stage(int step)
{
    // Some steps share their marks: 7 and 11 mark the nine sub images, 8 and 13 the nine sub
    // buttons, and 9 and 10 the eight main images.
    switch (step) {
    case kStepNewInterface:
        return onScreen(newInterface());
    case kStepFunctionPictures:
        return {mainWindow(step), {kDefaultMinimize, kDefaultSwitch, kDefaultClose}};
    case kStepWindowButtons:
        return {mainWindow(step), places(3, windowButton)};
    case kStepInterfaceList:
        return {mainWindow(step), {windowButton(1)}};
    case kStepPageButtons:
        return {mainWindow(step), places(4, pageButton)};
    case kStepSubImages:
    case kStepQuickLink:
        return {mainWindow(step), places(9, subImage)};
    case kStepSubButtons:
    case kStepAssociation:
        return {mainWindow(step), places(9, subButton)};
    case kStepMainImages:
    case kStepMenuTabs:
        return {mainWindow(step), places(8, mainImage, 1)};
    case kStepLinkConversion:
        return {mainWindow(step), {mainImage(1)}};
    case kStepPageIndicator:
        return {mainWindow(step), {kPageIndicatorPlace}};
    case kStepTitlePicture:
        return {mainWindow(step), {kTitlePlace}};
    case kStepAdjustTab:
        return {mainWindow(step), {kAdjustPlace}};
    case kStepExtension:
        return {mainWindow(step), {kExtensionPlace}};
    case kStepFunctionButtons:
        return {mainWindow(step), places(4, functionButton)};
    case kStepSettingsWindow:
        return {withAlbumWindow(settingsWindow()), {kAlbumWindow}};
    // The captions are painted onto a fresh settings window, and the painter is ended before that
    // window is composed over the main window. Each mark is moved into main-window coordinates, so
    // button 0 at (50, 60) becomes (73, 140).
    case kStepSettingsButtons: {
        QImage window = settingsWindow();
        QPainter painter(&window);
        prepare(painter);
        std::vector<QRect> marks;
        for (int i = 0; i < 4; ++i) {
            captionBar(painter, settingsButton(i), 44, settingsCaptionColour(i));
            marks.push_back(settingsButton(i).translated(kAlbumWindow.topLeft()));
        }
        painter.end();
        return {withAlbumWindow(window), marks};
    }
    case kStepAboutWindow:
        return {withAlbumWindow(aboutWindow()), {kAboutOk.translated(kAlbumWindow.topLeft())}};
    case kStepStartupWindow:
        return onScreen(startupWindow());
    case kStepEndWindow:
        return onScreen(endWindow());
    // Unlisted numbers, including those beyond 24, still get a picture, but with no marked place.
    default:
        // The steps that change the whole window or settings of no single place.
        return {mainWindow(step), {}};
    }
}

}  // namespace TutorialSteps::Album
