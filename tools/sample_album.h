#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

// The samples the tutorial's automatic steps build their album from: the pictures of the main,
// system-settings, about, start-up and end windows under "SKINS/SKINS3/", the second interface
// "SKINS/SKINS4/skins4.dat" with its background, the sounds and songs under "sound/" and the
// pictures of the quick link under "pic/". Names are relative to the program folder.
namespace SampleAlbum {

struct PictureFile {
    QString name;
    std::function<QImage()> draw;
};

struct DataFile {
    QString name;
    std::function<QByteArray()> make;
};

std::vector<PictureFile> pictures();
std::vector<DataFile> dataFiles();

// The drawings, by what they show.
namespace Draw {

// A landscape photograph; each variant has its own light, hills and details.
QImage photo(int variant, int width, int height);

// The sub images' places on the main window's content panel: columns x rows mats of one size,
// spread over the panel; the tutorial's album has three by three.
struct Grid {
    int columns = 3;
    int rows = 3;
    int count() const { return columns * rows; }
    QRect mat(int index) const;       // index 0 .. count() - 1, row by row
    QRect subImage(int index) const;  // the picture inside the mat
};

// The main window's backgrounds (646 x 486): the tutorial's and the second interface's, and
// those of the album wizard's samples, which have their own grid and places for buttons in
// the menu column on the right.
enum class Theme { Evening, Sand };
QImage mainBackground(Theme theme, const Grid& grid = {}, const std::vector<QRect>& buttonPlaces = {});
QImage extensionStrip();  // 646 x 66, below the main window

// The window buttons (34 x 24), page buttons (52 x 26), menu tabs (111 x 33) and the page
// indicator (72 x 56), normal and hover.
enum class WindowButton { Minimize, Switch, Close };
QImage windowButton(WindowButton kind, bool hover, Theme theme = Theme::Evening);
enum class PageButton { First, Previous, Next, Last };
QImage pageButton(PageButton kind, bool hover);
QImage menuTab(int number, bool hover);  // 1 .. 8
QImage adjustTab(bool hover);            // the window-adjust element
QImage pageIndicator(int page);          // 0 .. 20; 0 shows no page

// A bitmap as the album shows a transparent picture: its bottom-left pixel's colour see-through.
QImage seeThrough(const QImage& picture);

// A bar where a button's caption stands, for pictures of the album: they show no text.
void captionBar(QPainter& painter, const QRect& button, qreal width, const QColor& colour);

// The cover of an album (112 x 140), a main image that opens the album's pictures.
QImage albumCover(Theme theme, bool hover);

// The pictures of the windows. The system-settings window has places for switches from the top
// down and one for its OK button at the foot.
QImage welcome();  // 465 x 385, over the sub images until a main element is clicked
QImage settingsWindow(Theme theme = Theme::Evening, int switches = 3);  // 465 x 385
QImage aboutWindow(Theme theme = Theme::Evening);                       // 465 x 385
QImage startupWindow();                                                 // 480 x 300
QImage endWindow();                                                     // 400 x 240

}  // namespace Draw

// The sounds (16-bit mono PCM WAV) and the songs (Ogg Vorbis).
QByteArray clickSound();
QByteArray hoverSound();
QByteArray song(int number);  // 1 .. 3

// The second interface: a finished interface of the same album in the sand theme.
QByteArray secondInterface();

}  // namespace SampleAlbum
