#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/media_player.h"
#include "platform/controls/timer.h"

// The window "歌词制作": the lyrics maker. The user types the lyric lines of the current song,
// plays the song and tags each line with the time it begins; a test plays the song again with
// the timed lines in the lyrics bar, and the text is saved as the song's lyrics file.
class TForm45 : public Form {
public:
    TForm45();

    Label* Label1;              // 当前时间：
    Label* Label2;              // the time tag that "添加时间" puts in front of the current line
    Label* Label3;              // the song's name, which names the saved file
    Memo* Memo1;                // the lyrics text
    ListBox* ListBox1;          // the lines during a run, over the text; a click chooses the current line
    Button* XP_Button1;         // 开始制作
    Button* XP_Button5;         // 暂  停 / 播  放
    Button* XP_Button4;         // 添加时间
    Button* XP_Button6;         // 清除时间
    Button* XP_Button2;         // 测  试 / 停  止: a run is in progress while it reads "停  止"
    Button* XP_Button3;         // 保存当前歌词
    MediaPlayer* MediaPlayer1;  // the maker's own player
    Timer* Timer1;              // refreshes Label2 while the song plays

    void XP_Button1Click();
    void XP_Button2Click();
    void XP_Button3Click();
    void XP_Button4Click();
    void XP_Button5Click();
    void XP_Button6Click();
    void ListBox1Click();
    void Timer1Timer();
    void FormClose(CloseAction& action);
};

extern TForm45* Form45;
