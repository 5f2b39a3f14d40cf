#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/page_control.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"

#include <array>

// The link editor "连接设置窗体": edits the page file of one main element, one row per sub
// element of its family. The tab "转换变化" edits the captions and pictures of one page, the tab
// "连接设置" the links of one page; each tab pages on its own. The third tab "图像转换" is
// never shown.
//
// Numbered controls are kept in arrays indexed by their number (Edits[41] is Edit41); index 0 is
// unused. Row R (1 .. 20) of the first tab is caption box Edit<R>, picture box Edit<20+R> with
// its picker Button<R> and row label Label43 .. Label62 (in column order: rows 1, 3 .. 19, then
// 20, 18 .. 2); row R of the second tab is row label Label<2+R>, link box Edit<40+R>, its picker
// Button<22+R> and the "文本" button Button<54+R>. Odd rows stand in the left column, even rows
// in the right one.
//
// The editor keeps its state in hidden controls: Label63 the kind of the edited element
// ("sbutton", "spicture", "slabel"), Label64 its text-page prefix, Label65 the text page being
// edited, Edit71 "wenben" while the text editor edits a text page, and the caption of Button44
// ("Button44", or empty while a quick link's rows must survive the next activation). The tabs'
// pages and counts are held as decimal text in Label23 / Label26 and Label28 / Label31.
class TForm8 : public Form {
public:
    TForm8();

    PageControl* PageControl1;
    TabSheet* TabSheet1;  // "转换变化"
    TabSheet* TabSheet2;  // "连接设置"
    TabSheet* TabSheet3;  // "图像转换": hover pictures of the ten main images

    std::array<Edit*, 72> Edits{};
    std::array<Label*, 66> Labels{};
    std::array<Button*, 75> Buttons{};
    std::array<SpeedButton*, 15> SpeedButtons{};

    Button* BitBtn1;  // "退  出" of "转换变化"
    Button* BitBtn2;  // "确  定" of "转换变化"
    Button* BitBtn3;  // "退  出" of "连接设置"
    Button* BitBtn4;  // "确  定" of "连接设置"

    Timer* Timer1;  // "全部删除" of "连接设置", 8 ms
    Timer* Timer2;  // "全部删除" of "转换变化", 8 ms

    Label* Label23;    // current page of "转换变化"
    Label* Label26;    // its page count ("fontpic")
    Label* Label28;    // current page of "连接设置"
    Label* Label31;    // its page count ("line")
    Label* Label63;    // kind
    Label* Label64;    // text-page prefix
    Label* Label65;    // text page being edited
    Edit* Edit41;      // link box of row 1
    Edit* Edit71;      // "wenben" flag
    Button* Button43;  // hidden: the keys of a new page file
    Button* Button44;  // hidden: page 1 of both tabs; its caption is the load flag

    // The controls of row 1 .. 20.
    Edit* captionBox(int row) const { return Edits[row]; }
    Edit* pictureBox(int row) const { return Edits[20 + row]; }
    Edit* linkBox(int row) const { return Edits[40 + row]; }
    Button* picturePicker(int row) const { return Buttons[row]; }
    Button* linkPicker(int row) const { return Buttons[22 + row]; }
    Button* textButton(int row) const { return Buttons[54 + row]; }
    Label* linkRowLabel(int row) const { return Labels[2 + row]; }
    Label* captionRowLabel(int row) const;
    // The left edge of a control of row R: left for the left column, left + 304 for the right.
    static int columnLeft(int row, int left) { return row % 2 == 1 ? left : left + 304; }

    void FormActivate();
    void FormClose();
    void Button43Click();
    void Button44Click();

    // "确  定" and "退  出" of both tabs.
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn3Click();

    // The page commands: "清  空", "增加一页", "删除最后一页", "上一页", "下一页" of "转换变化"
    // (SpeedButton3, 12, 11, 4, 5) and of "连接设置" (SpeedButton8, 14, 13, 9, 10).
    void SpeedButton3Click();
    void SpeedButton12Click();
    void SpeedButton11Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton8Click();
    void SpeedButton14Click();
    void SpeedButton13Click();
    void SpeedButton9Click();
    void SpeedButton10Click();

    // The file pickers: Button21Click and Button22Click set up the picture and the link dialog;
    // Button1Click .. Button20Click pick the picture of a row, Button23Click .. Button42Click its
    // link.
    void Button21Click();
    void Button22Click();
    void PicturePickerClick(int row);
    void LinkPickerClick(int row);

    // Button55Click .. Button74Click: the text page of a link row.
    void TextPageButtonClick(int row);

    // "快速连接", "全部删除" of "连接设置" with Timer1, "全部删除" of "转换变化" with Timer2,
    // "数据转换".
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Timer1Timer();
    void SpeedButton6Click();
    void Timer2Timer();
    void SpeedButton7Click();

private:
    void createCaptionTab();
    void createLinkTab();
    void createHoverTab();
    void createStateComponents();
    void bindHandlers();
};

extern TForm8* Form8;
