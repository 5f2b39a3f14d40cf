#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/media_player.h"
#include "platform/controls/timer.h"

// The background-music list "背景音乐": the songs a played album plays in turn ([song]), edited
// here, previewed on the dialog's own player and written back in two passes, one key per tick.
class TForm18 : public Form {
public:
    TForm18();

    ListBox* ListBox1;          // the songs, one stored path per line
    Memo* Memo1;                // hidden: the same lines, from which the confirmation writes
    CheckBox* CheckBox1;        // "循环", [song] "cyc"
    Button* Button1;            // "插  入"
    Button* Button3;            // "播  放", enabled once a line is selected
    Button* Button4;            // "全  清"
    Button* Button2;            // "删  除", enabled once a line is selected
    Button* BitBtn1;            // "退  出"
    Button* BitBtn2;            // "确  定"
    MediaPlayer* MediaPlayer1;  // the preview
    // Hidden: the full path of the song just picked.
    // The save-file helper may replace it with the path of a copy inside the program folder, or
    // empty it.
    Edit* Edit1;
    FileDialog OpenDialog1{FileDialog::Open};
    Timer* Timer1;  // the write pass of the confirmation
    Timer* Timer2;  // the delete pass of the confirmation
    // A song was inserted since the list was opened: its confirmation switches the album's
    // music on at the start.
    bool SongInserted = false;

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ListBox1MouseDown();
    void ListBox1KeyDown();
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();
    void Timer2Timer();
    void FormClose();
};

extern TForm18* Form18;
