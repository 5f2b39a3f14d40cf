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

#include <QSize>
#include <QString>

class PicturePrefetch;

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
    Timer* Timer9;  // 1 ms after a wheel turn: the next picture

    // The window's and the picture's menu; it opens on a right click only once its automatic
    // popup is on (a right press or a switch to best fit turns it on).
    PopupMenu* PopupMenu1;
    bool PopupMenu1AutoPopup = false;
    MenuItem* N1;     // 下一图像
    MenuItem* N2;     // 上一图像
    MenuItem* N3;     // 幻灯片播放 (check)
    MenuItem* N27;    // 自动播放 (check)
    MenuItem* N36;    // 随机 (check)
    MenuItem* N32;    // 图片转换时间
    MenuItem* N33;    // 3秒 .. 60秒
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
    MenuItem* N14;    // 平铺
    MenuItem* N15;    // 居中
    MenuItem* N16;    // 拉伸
    MenuItem* N35;    // 随机 (check)
    MenuItem* N20;    // 清除前一图片 (check)
    MenuItem* N21;    // 图片转换时间
    MenuItem* N31;    // 3秒 .. 60秒
    MenuItem* N51;
    MenuItem* N101;
    MenuItem* N151;
    MenuItem* N201;
    MenuItem* N251;
    MenuItem* N301;
    MenuItem* N110;
    MenuItem* N25;    // 帮助
    MenuItem* N18;    // 退出幻灯片播放

    // The file the shown picture came from and its own size. A JPEG shown in best fit may be
    // decoded smaller than that; it is decoded whole when it is first shown at its own size.
    QString ShownPicturePath;
    QSize ShownPictureSize;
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
    void FormMouseWheel();

    // The keyboard map, also run by the browser's companion bars.
    void FormKeyPress(QChar& key);
    void FormKeyDown(int& key, ShiftState shift);
    void FormKeyUp(int& key, ShiftState shift);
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

    // Loads a picture file by its kind into Image1 and PicShow1 (PictureExtension and
    // PictureNameLength are taken from the path). A picture refused for its password or its
    // check leaves both as they were; a file that cannot be read throws PlatformError.
    void LoadBrowserPicture(const QString& path);
    // Puts a decoded picture into Image1 and PicShow1.
    void SetBrowserPicture(const QImage& image, const QSize& naturalSize = QSize(),
                           const QString& path = QString());
    // The path of the list entry at ViewerIndex; empty when there is no such entry.
    QString ViewerEntryPath() const;
    // Image1 sized to its picture's own size.
    void SizeImageToPicture();
    // Shows the list entry at an index, as the control bar's first and last buttons do.
    void ShowListEntry(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createMenus();
    void stepPicture(bool forward);
    // The steps around every change of picture: auto play stopped and the picture at its own
    // size unless in best fit; then the window cleared and the centring tick armed.
    void beginPictureChange();
    void endPictureChange();
    // Loads the list entry at ViewerIndex; a list without that entry fails the handler.
    void loadViewerEntry();
    void loadBrowserPicture(const QString& path, QSize cover);
    void installHandCursor(const QString& name);
    // Starts decoding the picture the next step in that direction will show.
    void prefetchNeighbour(bool forward);

    // True while the window draws the picture itself (Image1 hidden), since DrawBrowserPicture
    // drew it and until ClearBrowserBackground; and the picture it drew.
    bool pictureDrawn_ = false;
    qint64 drawnPicture_ = 0;
};

extern Tform27* Form27;
