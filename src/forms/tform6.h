#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/main_menu.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "platform/controls/tool_bar.h"

#include <array>

// The designer window "Quellmark---MorphaluxXP  V3.05": a small tool window on top of the canvas
// with the designer's menu bar and tool bars. Its hidden controls hold shared designer state.
class TForm6 : public Form {
public:
    TForm6();

    MainMenu* MainMenu1;
    // "文件"
    MenuItem* N23;  // "新建"
    MenuItem* N6;   // "保存介面"
    MenuItem* N5;   // "载入介面"
    MenuItem* N24;  // "完成"
    MenuItem* N8;   // "退 出"
    // "操作"
    MenuItem* N17;   // "撤消上次操作"
    MenuItem* N18;   // "恢复上次操作"
    MenuItem* N144;  // "显示控件注释", ticks itself
    MenuItem* N16;   // "控件焦点提示", ticks itself
    MenuItem* N33;   // "焦点提示颜色"
    MenuItem* N149;  // "背景颜色"
    MenuItem* N44;   // "快捷控件设置"
    MenuItem* N136;  // "连接向导"
    // "工具"
    MenuItem* N126;  // "附件制作工具"
    MenuItem* N129;  // "图像浏览设置"
    MenuItem* N150;  // "图像格式转换"
    MenuItem* N131;  // user tools 1 .. 5 of the tools file, hidden until it shows them
    MenuItem* N210;
    MenuItem* N310;
    MenuItem* N410;
    MenuItem* N125;
    MenuItem* N128;  // "图像编辑工具"
    MenuItem* N132;  // "记事本"
    MenuItem* N127;  // "计算器"
    MenuItem* N130;  // "录音机"
    // "运行": the title is the command.
    MenuItem* N25;
    // "窗体设置": the window settings of the album windows.
    MenuItem* form11;  // "启动窗体"
    MenuItem* Form21;  // "修饰窗体"
    MenuItem* Form31;  // "主窗体"
    MenuItem* N38;     // "副窗体", hidden
    MenuItem* N39;     // "结束窗体"
    MenuItem* N41;     // "系统设置窗体"
    MenuItem* N42;     // "关于窗体"
    // "基本设置"
    MenuItem* N134;  // "背景音乐"
    MenuItem* N3;    // "关联设置"
    MenuItem* N145;  // "全屏设置"
    MenuItem* N10;   // "其它设置"
    // "控件": the groups of the controls menu, one per designed window.
    MenuItem* N34;   // "主控件"
    MenuItem* N35;   // "装饰控件"
    MenuItem* N37;   // "工具控件"
    MenuItem* N114;  // "设置控件"
    MenuItem* N120;  // "关于控件"
    // "帮助"
    MenuItem* N151;  // "简易教程"
    MenuItem* N21;   // "使用帮助"
    MenuItem* N27;   // "关于..."
    // "最小化": the title is the command.
    MenuItem* N29;

    // ToolBar1 serves the main window, ToolBar2 and ToolBar3 extend it, ToolBar4 serves the
    // system-settings window and ToolBar5 the about window.
    ToolBar* ToolBar1;
    ToolBar* ToolBar2;
    ToolBar* ToolBar3;
    ToolBar* ToolBar4;
    ToolBar* ToolBar5;

    // Hidden controls. Label1: caption the designed window ("2" main, "3" end, "4" system
    // settings, "5" about), colour the backdrop colour. Label2: the armed control of the
    // system-settings or about window. Memo1: its colour is the focus-frame colour. Memo3: the
    // redo text. Edit1, Edit2: source and target of the last file copy. FileListBox1: the data
    // files New clears.
    Label* Label1;
    Label* Label2;
    Memo* Memo1;
    Memo* Memo3;
    Edit* Edit1;
    Edit* Edit2;
    FileListBox* FileListBox1;
    Button* Button1;  // "窗体适应"
    Button* Button2;  // "隐藏所有控件"
    Button* Button3;  // "窗口返回"

    Timer* Timer1;  // slide down to the docked position
    Timer* Timer2;  // slide up out of sight
    Timer* Timer3;  // fills the background-music list, one song per tick
    Timer* Timer4;  // New's clearing of the data folder
    Timer* Timer5;  // pointer watch
    Timer* Timer6;  // pause between two pointer watches

    // Interface files.
    void N6Click();       // save
    void N5Click();       // load, from the menu or from the album wizard
    void N17Click();      // undo
    void N18Click();      // redo
    void Button2Click();  // hide all
    // New and the preview run.
    void N23Click();
    void Timer4Timer();
    void N25Click();
    // The window.
    void FormActivate();
    void FormMouseMove();
    void ToolBar1MouseMove();
    void Timer1Timer();
    void Timer2Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Button3Click();
    void N29Click();
    void N8Click();
    void FormClose();
    // Album windows and window settings: Button1 "窗体适应" fills the window settings dialog from
    // the interface file and shows it.
    void Button1Click();
    // "窗体设置": the window settings on the page of the start-up window, the backdrop, the main
    // window, the sub window, the end window, the system-settings window and the about window.
    void form11Click();
    void Form21Click();
    void Form31Click();
    void N38Click();
    void N39Click();
    void N41Click();
    void N42Click();
    // "基本设置" and "快捷控件设置": the dialogs filled from the interface file first; the music
    // list fills on Timer3's ticks.
    void N134Click();
    void Timer3Timer();
    void N145Click();
    void N10Click();
    void N44Click();
    // Options.
    void N16Click();
    void N144Click();
    void N33Click();
    void N149Click();
    // Dialog openers of the menus: Finish, association settings, the attachment maker, the
    // picture-browser settings, the format converter, the tutorial and the about box.
    void N24Click();
    void N3Click();
    void N126Click();
    void N129Click();
    void N150Click();
    void N151Click();
    void N27Click();
    // "连接向导": the album wizard, with the palette disarmed.
    void N136Click();
    // The Tools menu: the desktop's text editor, calculator, sound recorder and paint program,
    // and the user tools 1 .. 5 of the tools file. Help opens the help pages.
    void N132Click();
    void N127Click();
    void N130Click();
    void N128Click();
    void N131Click();
    void N210Click();
    void N310Click();
    void N410Click();
    void N125Click();
    void N21Click();
    // The items of the user tools 1 .. 5, in that order.
    std::array<MenuItem*, 5> UserToolItems() const;

    // The tool bars' speed buttons by their number (SpeedButtons[3] is SpeedButton3 "关闭"):
    // 1 .. 18, 22, 33 and 34 add the main window's elements that it has only once, 24 .. 32 the
    // controls of the system-settings and about windows; 19, 20, 21 and 23 stay hidden.
    std::array<SpeedButton*, 35> SpeedButtons{};
    // The tools' popup menus: PopupMenu1 of the function elements, PopupMenu2 of the display
    // elements and of the album windows' tools, PopupMenu3 of the page indicator "页数".
    PopupMenu* PopupMenu1;
    MenuItem* N12;   // "图像形式"
    MenuItem* N14;   // "标题形式"
    MenuItem* N147;  // "删除"
    PopupMenu* PopupMenu2;
    MenuItem* N146;  // "删除"
    PopupMenu* PopupMenu3;
    MenuItem* N108;  // "图像形式"
    MenuItem* N148;  // "删除"

    // A tool's click adds its element, ready to be placed; moving over a tool makes its element
    // the one the popup commands act on. By the speed button's number.
    void ToolClick(int tool);
    void ToolMouseMove(int tool);
    void ToolBar4MouseMove();
    void ToolBar5MouseMove();
    // The tools that other commands run by name.
    void SpeedButton1Click();   // "页转换"
    void SpeedButton2Click();   // "标题栏"
    void SpeedButton3Click();   // "关闭"
    void SpeedButton6Click();   // "标题图像"
    void SpeedButton7Click();   // "图像浏览器"
    void SpeedButton8Click();   // "共享文本"
    void SpeedButton9Click();   // "页数"
    void SpeedButton14Click();  // "启动图像"
    void SpeedButton17Click();  // "个转换"
    void SpeedButton18Click();  // "变化图像"
    void SpeedButton33Click();  // "共享图像"
    void SpeedButton34Click();  // "框架图像"
    void SpeedButton24Click();  // "音乐按钮"
    void SpeedButton25Click();  // "提示音按钮"
    void SpeedButton26Click();  // "连接按钮"
    void SpeedButton27Click();  // "自动激活按钮"
    void SpeedButton28Click();  // "附件"
    void SpeedButton29Click();  // "确定按钮" of the system-settings window
    void SpeedButton30Click();  // "确定按钮" of the about window
    void SpeedButton31Click();  // "我的主页"
    void SpeedButton32Click();  // "给我写信"
    // The image and title forms of the function element CurrentToolKind names, and the page
    // indicator's picture.
    void N12Click();
    void N14Click();
    void N108Click();
    // "删除" of the three popup menus: the element under the mouse in every form it has.
    void N147Click();
    void N146Click();
    void N148Click();
    // The controls menu's own commands. Arming brings the design surface to the front (unless
    // told not to) and arms kind, or nothing when every element of the kind is shown already;
    // the element's section stays as it is. The form commands set CurrentToolKind (and
    // CurrentElement when one is given) and run N12Click or N14Click.
    void ControlsMenuArm(const QString& kind, bool surfaceToFront = true);
    void ControlsMenuForm(void (TForm6::*formCommand)(), const QString& toolKind, const QString& element = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createMenu();
    void createToolBars();
    void createHiddenControls();
    void createToolButtons();
    void createControlsMenuItems();
    // Undo and Redo follow the undo state (design/undo_state.h) for the window's life.
    void followUndoState();

    // The hints the option governs start as the window descriptions have them, once.
    bool hintsDescribed_ = false;
};

extern TForm6* Form6;
