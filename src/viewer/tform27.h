#pragma once

#include "platform/controls/edits.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/timer.h"
#include "platform/controls/transition_picture.h"
#include "platform/services.h"

#include <QElapsedTimer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class PicturePrefetch;
struct ScaledPicture;

// The full-screen image browser "图像浏览器": one picture at a time on a black, borderless
// window covering the screen. In viewer mode it walks the pictures of one folder; in a played
// album it shows the pictures the album's picture display hands it.
class Tform27 : public Form {
public:
    Tform27();

    // The picture shown. Its bounds are the picture's place on the window: client-aligned in
    // best fit, where it draws the picture fitted; hidden and sized to the picture otherwise,
    // where the window draws the picture itself.
    Image* Image1;
    // The slideshow's transition surface, covering the window while a slideshow runs.
    TransitionPicture* PicShow1;
    // The pictures of the current folder (hidden), shared with the picture manager.
    FileListBox* FileListBox1;
    // Hidden: the user's wallpaper values before the run's first wallpaper change (Edit1
    // "tilewallpaper", Edit2 "wallpaper"), and the activation flag (Edit4: empty until the
    // first activation of a showing, then "vask").
    Edit* Edit1;
    Edit* Edit2;
    Edit* Edit4;
    // Hidden, off-screen: the number of PTT text lines read so far.
    Label* Label3;
    // Black, off-screen: covers the transition area for a moment when the previous picture is
    // to be cleared.
    Panel* Panel1;

    Timer* Timer1;  // 10 ms: places the picture at its own size in the middle and draws it
    Timer* Timer2;  // 80 ms: draws the picture while it is not in best fit
    Timer* Timer3;  // slideshow step
    Timer* Timer4;  // auto play step
    Timer* Timer5;  // keyboard scrolling: left, up, right, down
    Timer* Timer6;
    Timer* Timer7;
    Timer* Timer8;
    Timer* Timer9;  // 1 ms after a wheel notch: the previous or next picture

    // The window's and the picture's menu; it opens on a right click only once its automatic
    // popup is on (a right press or a switch to best fit turns it on).
    PopupMenu* PopupMenu1;
    bool PopupMenu1AutoPopup = false;
    MenuItem* N1;   // 下一图像
    MenuItem* N2;   // 上一图像
    MenuItem* N3;   // 幻灯片播放 (check)
    MenuItem* N27;  // 自动播放 (check)
    MenuItem* N36;  // 随机 (check)
    MenuItem* N32;  // 图片转换时间
    MenuItem* N33;  // 3秒 .. 60秒
    MenuItem* N52;
    MenuItem* N34;
    MenuItem* N152;
    MenuItem* N202;
    MenuItem* N302;
    MenuItem* N111;
    MenuItem* N601;
    MenuItem* N5;     // 放大
    MenuItem* N6;     // 缩小
    MenuItem* N7;     // 实际大小
    MenuItem* N8;     // 最适合缩放 (check): the display mode
    MenuItem* N28;    // 旋转图像
    MenuItem* N902;   // 旋转90度
    MenuItem* N1801;  // 旋转180度
    MenuItem* N2701;  // 旋转270度
    MenuItem* N26;    // 控制栏 (check)
    MenuItem* N29;    // 保存
    MenuItem* N901;   // 另存为...
    MenuItem* N11;    // 设为墙纸
    MenuItem* N9;     // 居中
    MenuItem* N22;    // 平铺
    MenuItem* N23;    // 恢复
    MenuItem* N30;    // 删除
    MenuItem* N24;    // 帮助
    MenuItem* N13;    // 退出

    // The slideshow's menu, on the transition surface.
    PopupMenu* PopupMenu2;
    MenuItem* N14;  // 平铺
    MenuItem* N15;  // 居中
    MenuItem* N16;  // 拉伸
    MenuItem* N35;  // 随机 (check)
    MenuItem* N20;  // 清除前一图片 (check)
    MenuItem* N21;  // 图片转换时间
    MenuItem* N31;  // 3秒 .. 60秒
    MenuItem* N51;
    MenuItem* N101;
    MenuItem* N151;
    MenuItem* N201;
    MenuItem* N251;
    MenuItem* N301;
    MenuItem* N110;
    MenuItem* N25;  // 帮助
    MenuItem* N18;  // 退出幻灯片播放

    // The eight slideshow speeds in the order of the registry value "picshow3": the interval in
    // milliseconds and the pair of items, of the main menu and of the slideshow menu, that
    // choose it.
    struct SlideshowSpeed {
        int interval;
        MenuItem* mainItem;
        MenuItem* slideshowItem;
    };
    std::array<SlideshowSpeed, 8> SlideshowSpeeds{};

    // The file the shown picture came from and its own size. A JPEG shown in best fit may be
    // decoded smaller than that; it is decoded whole when it is first shown at its own size, and
    // before it is zoomed, rotated or saved.
    QString ShownPicturePath;
    QSize ShownPictureSize;
    // The part of the picture Image1 holds, at the picture's own scale, when a large JPEG shown
    // at its own size was decoded only where the window shows it; null otherwise. It is decoded
    // whole before another part of it shows, or it is used otherwise.
    QRect ShownPicturePart;
    // The file the picture of Image1 was read from in viewer mode; empty when it came from
    // elsewhere. Save and delete act on this file, the one the user sees, also when the list's
    // current entry moved on without it (a picture refused or unreadable, a slideshow ended by
    // its menu item).
    QString DisplayedFile;
    // The quarter turns clockwise the rotation commands gave the picture of Image1 since it was
    // read from DisplayedFile: a JPEG saved as a JPEG is turned from its file, losslessly.
    int ShownQuarterTurns = 0;
    // The save dialog: its filter, the type it offers and its default extension, which follow
    // the user's last choice.
    FileDialogRequest SavePictureDialog1;
    // Decodes the folder's next picture while the current one is shown (made by FormCreate).
    PicturePrefetch* Prefetch = nullptr;

    // Shows the browser and activates it: the start-up window's step in viewer mode, and the
    // album's picture display's when the browser is hidden.
    void ShowBrowser();

    // Event handlers.
    void FormCreate();
    void FormActivate();
    void FormClose(CloseAction& action);
    void Timer1Timer();
    void Timer2Timer();
    void Timer9Timer();
    void N1Click();
    void N2Click();
    void N7Click();
    void N8Click();
    void N13Click();
    void N24Click();
    void N26Click();
    void PopupMenu1Change();
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseMove(ShiftState shift, int x, int y);
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void Image1MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Image1MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void FormDblClick();
    // A turn of the wheel by delta eighths of a degree, positive away from the user: each notch
    // (120) shows the previous picture away from the user, the next one towards him.
    void FormMouseWheel(int delta);

    // The slideshow and auto play.
    void N3Click();
    void N18Click();
    void Timer3Timer();
    void PicShow1Complete();
    void N14Click();
    void N15Click();
    void N16Click();
    void N20Click();
    void N35Click();
    void N36Click();
    // The sixteen speed items "3秒" .. "60秒" of both menus, by the speed's place 0 .. 7.
    void SpeedItemClick(int speed);
    void N27Click();
    void Timer4Timer();
    // Starts the slideshow (the menu item has been ticked by its click, the enter key ticks it).
    void StartSlideshow();
    // Ends the slideshow on the picture it reached: by the enter key, which shows the bars
    // first, or by "退出幻灯片播放", which shows them last.
    void StopSlideshow(bool byKey);

    // The view commands: zoom and rotation.
    void N5Click();
    void N6Click();
    void N902Click();
    void N1801Click();
    void N2701Click();
    // Best fit left for an explicit size, the fitted one, that the zoom steps change.
    void LeaveBestFit();
    // Turns the shown picture clockwise by 90, 180 or 270 degrees.
    void RotatePicture(int degrees);
    // The picture of DisplayedFile, a JPEG, turned by quarterTurns from upright, decoded from the
    // file straight into its turned places once the picture shown has let go of its memory; null
    // when the shown picture is no JPEG file's as it is now.
    QImage turnedFromFile(int quarterTurns);

    // The file commands: save, save as, wallpaper, delete.
    void N29Click();
    void N901Click();
    void N9Click();
    void N22Click();
    void N23Click();
    void N30Click();

    // The keyboard map, also run by the browser's companion bars.
    void FormKeyPress(QChar& key);
    void FormKeyDown(int& key, ShiftState shift);
    void FormKeyUp(int& key, ShiftState shift);
    // The keys of every viewer that step, while no slideshow shows: Right and PageDown the next
    // picture, Left and PageUp the previous one, Home and End the first and the last (the arrow
    // keys come here only when the picture has nothing to scroll their way, FormKeyDown). False
    // for any other key.
    bool StepByKey(int key);
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();

    // The browser's shared steps.
    void DrawBrowserPicture();
    void ClearBrowserBackground();
    void ShowBestFit();
    void ShowActualSize();
    void StopAutoPlay();
    void ShowBrowserBars();
    void SwitchToPictureManager();
    void StepViewerIndex(bool forward);
    void InstallBrowseCursor();
    void InstallDragCursor();
    void RestoreSystemCursors();

    // Where a loaded picture goes: Image1 and PicShow1; the reload set (JPG and BMP pictures to
    // Image1 only, PTT and PST pictures to both); PicShow1 only.
    enum class PictureTargets { Both, ReloadSet, SurfaceOnly };
    // Loads a picture file by the kind it holds into the targets (PictureExtension and
    // PictureNameLength are taken from the path). A picture refused for its password or its
    // check leaves them as they were; a file that is no picture too, and gives false; a file
    // that cannot be read throws PlatformError. A JPEG cut short shows what it holds, noted.
    bool LoadBrowserPicture(const QString& path, PictureTargets targets = PictureTargets::Both);
    // Puts a decoded picture into Image1 and PicShow1.
    void SetBrowserPicture(const QImage& image, const QSize& naturalSize = QSize(), const QString& path = QString());
    // The path of the list entry at ViewerIndex; empty when there is no such entry.
    QString ViewerEntryPath() const;
    // Image1 sized to its picture's own size: one picture pixel on one device pixel.
    void SizeImageToPicture();
    // Image1's picture decoded whole when it was decoded smaller for best fit.
    void DecodeWholePicture();
    // The shown picture as save and wallpaper write it: whole, as rotated. Throws PlatformError
    // when there is none, or its file changed so that it can no longer be had whole.
    QImage SavedPicture();
    // The list entry of DisplayedFile, -1 when the list does not hold it.
    int DisplayedEntry() const;
    // Writes the shown picture (image, from SavedPicture) as a JPEG file. The picture of a JPEG
    // file is written as that file turned losslessly by ShownQuarterTurns, keeping its quality
    // and its metadata with the EXIF orientation upright; one the lossless turn cannot take,
    // and any other picture, is encoded anew at quality 90, keeping a JPEG file's EXIF block.
    void writeJpg(const QImage& image, const QString& path);
    // Shows the list entry at an index, as the control bar's first and last buttons do: the
    // first, or the first after it that can be shown; the last, or the last before it.
    void ShowListEntry(int index);
    // True while a step waits for its picture: the window goes on showing the picture before
    // until the decode has come, and a later step takes the place of this one.
    bool PictureComing() const;
    // Waits until the picture a step waits for has come and shows (the window itself never
    // waits for it).
    void WaitForPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createMenus();
    void stepPicture(bool forward);
    // The steps around every change of picture: the picture at its own size unless in best fit;
    // then the window cleared and the centring tick armed.
    void sizeForPictureChange();
    void endPictureChange();
    // Shows the list entry at ViewerIndex or, passing over those that cannot be shown (each
    // noted), the first one advance moves ViewerIndex on to that can; every entry is tried once
    // at most. An empty list is said in a note.
    void showShowableEntry(const std::function<void()>& advance, QSize cover, PictureTargets targets);
    // Started with a folder: its first picture that can be shown.
    void showFolderPicture(QSize cover);
    // ViewerIndex one entry on in list order, wrapping around.
    void stepInOrder(bool forward);
    // Loads the list entry at ViewerIndex, or a file; false, noted, when it cannot be shown.
    bool showEntry(QSize cover, PictureTargets targets);
    bool showEntryAt(const QString& path, QSize cover, PictureTargets targets);
    // As showShowableEntry, without waiting for a decode: the picture is decoded on a worker
    // thread and put in place when it has come, before running just before it is, and then
    // runs after it (true) or once none could be shown (false). Pictures of the program's own
    // kinds, which may ask for a password, are read at once. A later request takes the place of
    // this one, whose before and then never run.
    void showEntryWhenDecoded(std::function<void()> advance, QSize cover, PictureTargets targets,
                              std::function<void()> before, std::function<void(bool)> then);
    // The same for one file (an empty path: the list entry at ViewerIndex), or, with advance,
    // the next entries it moves to.
    void showWhenDecoded(const QString& path, std::function<void()> advance, QSize cover, PictureTargets targets,
                         std::function<void()> before, std::function<void(bool)> then);
    void dropPictureOnItsWay();
    // Puts the picture on its way in place once its decode has come; passes over the entries
    // that cannot be shown.
    void tryPictureOnItsWay();
    // The file's picture put in place (true), noted as one that cannot be shown (false), or
    // nullopt while its decode is on its way (asked for here when nothing was).
    std::optional<bool> showDecodedOrAsk(const QString& path, QSize cover, PictureTargets targets);
    // Puts a decoded picture of the file where the targets say.
    void showDecoded(const QString& path, const ScaledPicture& picture, PictureTargets targets);
    // Says what became of a picture file in a note that goes by itself; once per file in a run,
    // whether the browser steps by hand, slides or plays by itself.
    void notePicture(const QString& path, const QString& text);
    // The size pictures for the targets are decoded for.
    QSize coverFor(PictureTargets targets) const;
    bool loadBrowserPicture(const QString& path, QSize cover, PictureTargets targets = PictureTargets::Both);
    // Image1 takes a decoded picture of the file at path, whose own size may be larger, or a
    // part of it.
    void setImagePicture(const QImage& image, const QSize& naturalSize, const QString& path,
                         const QRect& part = QRect());
    // The next picture of a timed step: the list's next entry in viewer mode (as
    // showEntryWhenDecoded puts it in place), the album's next item in play mode, starting again
    // at its first item after the last. When the list has no picture to step to, the timed steps
    // end and before and then never run.
    void loadNextTimedPicture(PictureTargets targets, std::function<void()> before, std::function<void(bool)> then);
    // Starts a transition of the style to the surface's picture, and the decode of the slide
    // after it.
    void startSlide(int style);
    void prefetchNextSlide();
    void installHandCursor(const QString& name);
    // Starts decoding the picture the next step in that direction will show.
    void prefetchNeighbour(bool forward);
    // The box, in device pixels, a picture is decoded fitted into: the window's in best fit;
    // empty at its own size.
    QSize decodeBox(bool bestFit) const;

    // True while the window draws the picture itself (Image1 hidden), since DrawBrowserPicture
    // drew it and until ClearBrowserBackground; and the picture it drew.
    bool pictureDrawn_ = false;
    qint64 drawnPicture_ = 0;
    // True while a slideshow or auto play step loads its picture: a password prompt of the load
    // lets the timers fire again, and such a tick must not start a second step.
    bool timedStepRunning_ = false;
    // The picture a step waits for.
    struct PictureOnItsWay {
        bool active = false;
        QString path;  // empty: the list entry at ViewerIndex
        std::function<void()> advance;
        QSize cover;
        PictureTargets targets = PictureTargets::Both;
        int tried = 1;
        std::function<void()> before;
        std::function<void(bool)> then;
    };
    PictureOnItsWay onItsWay_;
    // True while a picture is put in place: a password prompt lets landings come meanwhile.
    bool puttingInPlace_ = false;
    // In random order, the entry the slideshow's next step shows, drawn when its decode began;
    // -1 when none is.
    int plannedSlide_ = -1;
    // The part of a wheel notch turned so far, and the way of the last notch.
    int wheelTurn_ = 0;
    bool wheelToPrevious_ = false;
    // The files noted in this run.
    QSet<QString> notedPictures_;
    // The arrow key that scrolled the picture last, and when: its key's repeat, held down at an
    // edge, goes on scrolling instead of stepping.
    int scrollKey_ = 0;
    QElapsedTimer scrollKeyTime_;
};

extern Tform27* Form27;
