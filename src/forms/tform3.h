#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/media_player.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "platform/ole_container.h"

#include <array>

// The main window "主窗体": the designer's canvas and the window of a played album. It holds a
// fixed stock of pre-built element components, all hidden until a design shows them; the
// element catalogue ties each to its section of the interface file. The families of numbered
// components are kept in arrays indexed by the component's number (SpeedButtons[11] is
// SpeedButton11); index 0 is unused.
class TForm3 : public Form {
public:
    TForm3();

    std::array<SpeedButton*, 49> SpeedButtons{};
    std::array<Image*, 66> Images{};
    std::array<Label*, 52> Labels{};
    std::array<Shape*, 9> Shapes{};
    std::array<PopupMenu*, 9> PopupMenus{};

    Panel* Panel1;  // the picture browser, holding Image62 .. Image64, Shape7 and Shape8
    Memo* Memo1;    // the text box

    // Hidden buttons whose click handlers serve as shared procedures and whose captions serve
    // as flags.
    Button* Button1;
    Button* Button2;
    Button* Button3;
    Button* Button4;
    Button* Button5;
    Button* Button6;
    Button* Button7;
    Button* Button8;
    Button* Button9;
    Button* Button10;
    Button* Button11;
    Button* Button12;

    // Hidden edits holding shared values.
    Edit* Edit1;
    Edit* Edit2;
    Edit* Edit3;
    Edit* Edit4;
    Edit* Edit5;
    Edit* Edit6;
    Edit* Edit7;
    Edit* Edit8;
    Edit* Edit9;
    Edit* Edit10;

    MediaPlayer* MediaPlayer1;  // every element's click and hover sound
    MediaPlayer* MediaPlayer2;  // the background song list

    Timer* Timer1;
    Timer* Timer2;
    Timer* Timer3;
    Timer* Timer4;
    Timer* Timer5;

    // The component of an element by its component name ("SpeedButton11", "Image8", "Label45",
    // "Shape2", "Memo1", "Panel1"); nullptr for any other name.
    QWidget* component(const QString& name) const;
    // The component of an element by its section name ("button1", "spicture3"); nullptr for a
    // name that is no element of this window.
    QWidget* elementComponent(const QString& section) const;

    // Hidden commands. Button10 "注释": switches the hints of the listed controls of the
    // designer, the palette, the canvas and the dialogs by the designer's option "显示控件注释".
    // Button11 "哪一个按钮先按下": presses the start element named by [form25] "down", then
    // empties its own caption, which the sound gate reads as its mute marker.
    void Button10Click();
    void Button11Click();

    // The picture browser's loader (Button8 "载入图像"): shows the picture file named by Edit6
    // in the browser panel and the magnifier, and hands it to the full-screen browser when the
    // system-settings window's switches ask for it. Timer1 fits the picture into the panel
    // after a password prompt.
    void Button8Click();
    void Timer1Timer();

    // The canvas. FormActivate prepares the window once, at its first activation, as the
    // designer's canvas or the window of a played album. CutWindowRegion leaves of the window
    // only its frame and its visible controls; RestoreWindowRegion gives it back its whole
    // rectangle. GetTempDirectory is the system's temporary folder, with a trailing separator.
    void FormActivate();
    void CutWindowRegion();
    void RestoreWindowRegion();
    QString GetTempDirectory() const;

    // The mouse handlers of the window and of its design surface Image2: they place the armed
    // element kind, drag the window (and the windows that follow it) and store its position.
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseMove(ShiftState shift, int x, int y);
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y);

    // The save-file helper (Button9 "保存文件"): Edit10 holds the purpose ("picture", "picture2",
    // "sound", "sound2" of the element section named by Edit9, or "music", "page", "form",
    // "rimform", "avi"); a picked file outside the base folder is copied in where the user says.
    void Button9Click();

    // Selection and drag, one model for every element of the window. The mouse trio of an
    // element by its section name: the press stores DragOrigin (and Edit2 for a sub element);
    // the move, while the designer is shown, drags the element under its family's "移动" item,
    // makes it CurrentElement and ticks its family's popup items from it; the release writes
    // "top" and "left" while the palette is shown (after the undo copy when "移动" is ticked)
    // and draws the focus frame. The buttons, titles and images are bound to them here; the
    // elements with mouse handling of their own call the parts below.
    void ElementMouseDown(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    void ElementMouseMove(const QString& section, ShiftState shift, int x, int y);
    void ElementMouseUp(const QString& section, MouseButton button, ShiftState shift, int x, int y);
    // The parts: the drag step of an element under its moving switch; the release of an element
    // (the position write and the focus frame); the focus frame round an element or the design
    // surface, in the designer's focus colour, drawn while the designer's "控件焦点提示" is ticked.
    void DragElement(QWidget* control, bool movingSwitch, ShiftState shift, int x, int y);
    void ReleaseElement(const QString& section, QWidget* control, bool movingSwitch);
    void DrawFocusFrame(QWidget* control);

    // The surface's popup menu PopupMenu2: "移动" moves the window itself in design mode.
    MenuItem* N2;   // "移动"
    MenuItem* N6;   // "设置边框"
    MenuItem* N60;  // "主窗体设置"

    // The file dialogs of the element pickers and of the save-file helper; each keeps its
    // settings and last file name between uses.
    FileDialog OpenPictureDialog1{FileDialog::Open, true};
    FileDialog OpenDialog1{FileDialog::Open};
    FileDialog SaveDialog1{FileDialog::Save};

    // Hover looks. Button2 "转变2", the hover restore: every element that may show its hover
    // look gets its normal picture or font back from the interface file and is armed again
    // (HoverArmed). Timer4 and Timer5 take turns every 10 ms; while the pointer is outside the
    // window Timer4 runs the restore. TitleHoverFont is the end of every title's mouse move: an
    // armed title takes its hover font (the font keys with the suffix 2).
    void Button2Click();
    void Timer4Timer();
    void Timer5Timer();
    void TitleHoverFont(Label* title, const QString& section);

    // The sound gate (Button5 "提示音"): plays the file named on MediaPlayer1 when the mode, the
    // start element's mute marker (Button11's caption) and the prompt-sound switch let it.
    // playElementSound names the base folder + the section's key on the player and runs the
    // gate, when that file exists.
    void Button5Click();
    void playElementSound(const QString& section, const QString& key);

    // The element popup menus. Each change handler fits its menu's items to CurrentElement; it
    // runs whenever the menu opens and whenever one of its items is shown or hidden.
    void PopupMenu1Change();
    void PopupMenu3Change();
    void PopupMenu4Change();

    // PopupMenu1, the buttons.
    MenuItem* N4;  // "移动"
    MenuItem* N3;
    MenuItem* N83;  // "调节设置"
    MenuItem* N85;  // "按钮变化"
    MenuItem* N57;  // "介面转换"
    MenuItem* N1;   // "连接设置"
    MenuItem* N14;  // "一般设置"
    MenuItem* N16;  // "字体设置"
    MenuItem* N43;  // "点击字体"
    MenuItem* N20;
    MenuItem* N18;  // "加入图片"
    MenuItem* N22;  // "点击音效"
    MenuItem* N21;  // "手形鼠标"
    MenuItem* N17;  // "透明"
    MenuItem* N19;
    MenuItem* N15;  // "删除"
    // PopupMenu3, the pictures.
    MenuItem* N7;  // "移动"
    MenuItem* N8;
    MenuItem* N58;  // "介面转换"
    MenuItem* N71;  // "页数设置" / "图片转变设置"
    MenuItem* N68;  // "调节设置"
    MenuItem* N86;  // "按钮变化"
    MenuItem* N24;  // "连接设置"
    MenuItem* N10;  // "一般设置"
    MenuItem* N42;
    MenuItem* N9;   // "加入图像"
    MenuItem* N56;  // "图像转换"
    MenuItem* N80;
    MenuItem* N27;  // "点击音效"
    MenuItem* N26;  // "经过音效"
    MenuItem* N81;
    MenuItem* N12;  // "自动大小"
    MenuItem* N28;  // "自动缩放"
    MenuItem* N25;  // "手形鼠标"
    MenuItem* N84;  // "拉伸"
    MenuItem* N11;  // "透明" / "自动居中"
    MenuItem* N13;
    MenuItem* N23;  // "删除"
    // PopupMenu4, the titles.
    MenuItem* N29;  // "移动"
    MenuItem* N30;
    MenuItem* N82;  // "调节设置"
    MenuItem* N87;  // "按钮变化"
    MenuItem* N59;  // "介面转换"
    MenuItem* N31;  // "连接设置"
    MenuItem* N32;  // "一般设置"
    MenuItem* N33;  // "字体设置"
    MenuItem* N34;  // "转换字体"
    MenuItem* N35;
    MenuItem* N36;  // "点击音效"
    MenuItem* N41;  // "自动大小"
    MenuItem* N37;  // "手形鼠标"
    MenuItem* N38;  // "透明"
    MenuItem* N39;
    MenuItem* N40;  // "删除"
    // PopupMenu5, the title bar.
    MenuItem* N44;  // "移动"
    MenuItem* N55;  // "加入图像"
    MenuItem* N46;  // "一般设置"
    MenuItem* N47;  // "最上方"
    MenuItem* N48;  // "自动大小"
    MenuItem* N49;  // "自动缩放"
    MenuItem* N50;  // "移动形鼠标"
    MenuItem* N51;  // "透明"
    MenuItem* N53;  // "删除"
    // PopupMenu6, the text box; PopupMenu7 has no items.
    MenuItem* N61;  // "移动"
    MenuItem* N63;  // "一般设置"
    MenuItem* N64;  // "字体设置"
    MenuItem* N66;  // "去掉框架"
    MenuItem* N67;  // "平面效果"
    MenuItem* N70;  // "删除"
    // PopupMenu8, the picture browser.
    MenuItem* N72;  // "移动"
    MenuItem* N74;  // "一般设置"
    MenuItem* N75;  // "小浏览器"
    MenuItem* N77;  // "背景图像"
    MenuItem* N79;  // "删除"

    // The frames Shape2 .. Shape6 ("shape1" .. "shape5"), by the component's number: selected
    // and dragged under the frame dialog's "移动", opened in the frame dialog by a right click in
    // design mode, and a part of the window's surface in play mode. N6Click opens the frame
    // dialog on the window border Shape1.
    void ShapeMouseDown(int shape, MouseButton button, ShiftState shift, int x, int y);
    void ShapeMouseMove(int shape, ShiftState shift, int x, int y);
    void ShapeMouseUp(int shape, MouseButton button, ShiftState shift, int x, int y);
    void ShapeContextPopup(int shape);
    void N6Click();

    // The title bar Image38 ("picforcaption"): drags the main window in play mode; in design
    // mode an element with its own popup commands.
    void Image38MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Image38MouseMove(ShiftState shift, int x, int y);
    void Image38MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void N46Click();
    void N47Click();
    void N48Click();
    void N49Click();
    void N50Click();
    void N51Click();
    void N53Click();
    void N55Click();

    // The text box Memo1 ("memo").
    void Memo1MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Memo1MouseMove(ShiftState shift, int x, int y);
    void Memo1MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void N63Click();
    void N64Click();
    void N66Click();
    void N67Click();
    void N70Click();

    // The function pictures (Image45 .. Image48, Image50 .. Image52, Image55, Image57, and the
    // window-adjust pictures Image60, Image61) show their hover picture and play their hover
    // sound; the display pictures (Image49, Image53, Image54, Image56, Image58, Image59) drag
    // the album windows in play mode. By the component's number.
    void PictureMouseDown(int image, MouseButton button, ShiftState shift, int x, int y);
    void PictureMouseMove(int image, ShiftState shift, int x, int y);
    void PictureMouseUp(int image, MouseButton button, ShiftState shift, int x, int y);

    // The window-adjust title "formlabel" plays its click sound as the button goes down.
    void Label48MouseDown(MouseButton button, ShiftState shift, int x, int y);

    // The button elements: clicks in play mode and the popup commands of PopupMenu1.
    // Button3 "按钮点击转换": every main button its normal font, the clicked one its click font.
    void Button3Click();
    // The clicks of main button N (SpeedButton1 .. SpeedButton10, N 1 .. 10), which selects its
    // page set, and of sub button K (SpeedButton11 .. SpeedButton30, K 1 .. 20), which follows its
    // link on the current page. They run in both modes and may be called as procedures; a failure
    // ends them with a PlatformError, which the caller's own guard reports.
    void MainButtonClick(int n);
    void SubButtonClick(int k);
    // The one road of every sub element's click (sub buttons, sub images, sub titles): the link
    // becomes Edit6; the shared image, when shown, shows it if it is a picture it can show and
    // otherwise keeps its picture; the text box, when shown, takes the text page if it exists; a
    // played album opens an existing link with the desktop or in the picture browser as the
    // system-settings window's switches say; the click sound of soundSection plays last.
    void FollowSubElementLink(const QString& link, const QString& textPage, const QString& soundSection);
    // The commands of PopupMenu1 on the button named by CurrentElement: N15 "删除", N1 "连接设置",
    // N14 "一般设置", N16 "字体设置", N43 "点击字体", N18 "加入图片", N22 "点击音效", N21 "手形鼠标",
    // N17 "透明". The check items have flipped their tick before their command runs.
    void N15Click();
    void N1Click();
    void N14Click();
    void N16Click();
    void N43Click();
    void N18Click();
    void N22Click();
    void N21Click();
    void N17Click();

    // The image elements: clicks, hover pictures and the popup commands of PopupMenu3.
    // MainImageClick is the click of main image N (Image8Click .. Image17Click): it selects the
    // picture page set N, page 1. SubImageClick is the click of sub image K (Image18Click ..
    // Image37Click): it shows the link of row K on the current picture page and, in a played
    // album, opens it. ImageMouseMove is the mouse move of the main and sub images (Image8 ..
    // Image37): the canvas's selection and drag, then the hover picture and the hover sound.
    void MainImageClick(int n);
    void SubImageClick(int k);
    void ImageMouseMove(int image, ShiftState shift, int x, int y);
    // The commands of PopupMenu3, on the picture element named by CurrentElement. The check
    // items act on the state their click has just given them.
    void N9Click();   // "加入图像": the picture, or back to the default picture
    void N56Click();  // "图像转换": the hover picture, or back to the default
    void N27Click();  // "点击音效": the click sound, or none
    void N26Click();  // "经过音效": the hover sound, or none
    void N11Click();  // "透明" ("自动居中" on the shared image)
    void N12Click();  // "自动大小"
    void N28Click();  // "自动缩放"
    void N25Click();  // "手形鼠标"
    void N84Click();  // "拉伸"
    void N10Click();  // "一般设置": the general settings dialog on the element
    void N24Click();  // "连接设置": the link editor, or the address of the home-page or e-mail picture
    void N23Click();  // "删除": the element is free again, with its family's defaults

    // The title elements: clicks, hover fonts and the popup commands of PopupMenu4.
    // The click of main title N (Label1Click .. Label10Click: Label N, "slabel" N) selects its
    // page set and shows page 1; the click of sub title K (Label11Click .. Label30Click: Label
    // 10+K, "label" K) follows its link on the current title page. Both run in either mode.
    void MainTitleClick(int n);
    void SubTitleClick(int k);
    // The popup commands, each on the title CurrentElement names: "连接设置", "一般设置",
    // "字体设置", "转换字体", "点击音效", "手形鼠标", "透明", "删除", "自动大小".
    void N31Click();
    void N32Click();
    void N33Click();
    void N34Click();
    void N36Click();
    void N37Click();
    void N38Click();
    void N40Click();
    void N41Click();

    // Pages and items: the current page, the page and item commands in every form.
    // Button1 applies the current page to the sub elements; Button7 shows the sub elements
    // that the current pages use.
    void Button1Click();
    void Button7Click();
    // The page and item commands come as a button, a picture and a title; the three forms of
    // one command run the same steps and differ only in the section whose click sound they
    // play. The page commands are numbered as their sections ("pagebutton1" is first page).
    enum class ElementForm { Button, Picture, Title };
    enum class PageCommand { First = 1, Previous = 2, Next = 3, Last = 4 };
    enum class ItemCommand { Previous = 1, Next = 2 };
    // First, previous, next and last page (SpeedButton33Click .. Label36Click): move the page
    // numbers of the followed page sets, set the page indicator and re-apply the page.
    void PageCommandClick(PageCommand command, ElementForm form);
    // Previous and next item ("上一个" SpeedButton43Click, "下一个" SpeedButton44Click and their
    // picture and title forms): in a played album, click the sub element before or after the
    // current one (Edit2) in the walked family, turning the page where the page runs out.
    void ItemCommandClick(ItemCommand command, ElementForm form);

    // Play-time services: function elements, window adjustment, interface switch, timers.
    // Button4 puts the first picture of the page picture list into the page picture; Button6
    // applies the window-adjust state.
    void Button4Click();
    void Button6Click();

    // The three forms of a function element, each with its own section.
    enum class FunctionForm { Button, Picture, Title };

    // The interface switch "介面转换" ("shell", "shellforpic", "shellforlabel"): a played album
    // moves on to its next interface. The design command opens the interface list; the tutorial
    // runs it as N58Click.
    void InterfaceSwitchClick(const QString& section);
    void InterfaceListClick();
    void N58Click();

    // Home page, e-mail, screen saver and attachment, by the section of the clicked form.
    void FunctionActionClick(const QString& section);
    // The attachment and screen-saver objects are run through this container.
    OleContainer OleContainer1;

    // Minimise and close ("minimizefor...", "closefor..."), and the window's own close.
    void MinimizeClick(const QString& section);
    void CloseClick(FunctionForm form);
    // A played album whose main window shows no close element closes at Escape, so that no
    // design leaves the user without a way out.
    void FormKeyDown(int& key, ShiftState shift);
    void FormClose(CloseAction& action);

    // The about ("aboutfor...") and system-settings ("sysfor...") elements open their windows.
    enum class AlbumWindow { About, SystemSettings };
    void AlbumWindowClick(AlbumWindow window, FunctionForm form);
    // "主窗体设置" of the design surface: the window settings on the main window's page.
    void N60Click();

    // Window adjustment. The adjust element enlarges the window and the adjust-2 element takes it
    // back; the other subsystems run the clicks by their names to restore the designed size. The
    // design commands "调节设置" (N83, N68, N82; the tutorial runs N83Click) and "按钮变化"
    // (N85, N86, N87).
    void WindowAdjustClick(FunctionForm form);
    void WindowAdjust2Click(FunctionForm form);
    void SpeedButton46Click();
    void Image60Click();
    void Label48Click();
    void SpeedButton48Click();
    void Image61Click();
    void Label49Click();
    void WindowAdjustSettingsClick(FunctionForm form);
    void N83Click();
    void WindowAdjustPartnerClick(FunctionForm form);

    // The changing picture: Timer2 shows its next picture; N71 opens the picture list editor for
    // the changing picture or the page picture.
    void Timer2Timer();
    void N71Click();
    // The background songs: MediaPlayer2Notify (a song ended, or the music switch was turned on)
    // starts Timer3, whose tick starts the next song.
    void MediaPlayer2Notify();
    void Timer3Timer();

    // The picture browser panel: the design drag of its rim (Panel1) and its design face
    // (Image63), its popup commands (the designer's delete runs N79Click), and the press, move and
    // release on the shown picture (Shape7) that open the link or show the magnifier.
    void PictureBrowserMouseDown(ShiftState shift, int x, int y);
    void PictureBrowserMouseMove(bool designFace, ShiftState shift, int x, int y);
    void PictureBrowserMouseUp(bool designFace);
    void N74Click();
    void N75Click();
    void N77Click();
    void N79Click();
    void Shape7MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Shape7MouseMove(ShiftState shift, int x, int y);
    void Shape7MouseUp(MouseButton button, ShiftState shift, int x, int y);

private:
    void createComponents();
    void describeElements();
    void createMenus();
    void bindSpecialElements();
    void bindCanvas();
    // Each subsystem binds the events of the elements it handles.
    void bindButtonElements();
    void bindImageElements();
    void bindTitleElements();
    void bindPagesAndItems();
    void bindPlayTimeServices();
};

extern TForm3* Form3;
