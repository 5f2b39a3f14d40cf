#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/directory_list_box.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/media_player.h"
#include "platform/controls/timer.h"
#include "platform/file_association.h"

#include <array>

// The window "图像浏览器": the viewer's music settings and file association in design mode, and,
// never shown, the host of the viewer's background player in viewer mode. Its file list is the
// playlist of the music bar, the lyrics bar and the lyrics maker.
class TForm37 : public Form {
public:
    TForm37();

    GroupBox* GroupBox1;     // 文件关联设置：
    Label* Label1;           // what the association does
    Button* XP_Button1;      // 文件关联
    Label* Label2;           // the association's result, hidden until it ran
    GroupBox* GroupBox2;     // 背景音乐设置：
    CheckBox* XP_CheckBox1;  // the music switch
    GroupBox* GroupBox3;     // 请选择背景音乐的位置：
    DriveComboBox* DriveComboBox1;
    DirectoryListBox* DirectoryListBox1;  // the music folder
    // The songs of the music folder: the playlist. A double click plays one.
    FileListBox* FileListBox1;
    Button* XP_Button4;         // 为此曲添加歌词
    Button* XP_Button2;         // 确  定
    MediaPlayer* MediaPlayer1;  // the background player
    Timer* Timer1;              // the next-song timer

    // The association table, a row per picture kind; the program and the icon are filled in at
    // every activation.
    std::array<FileAssociation, 4> AssociationRows;

    void XP_Button1Click();
    void XP_Button2Click();
    void XP_Button4Click();
    void XP_CheckBox1Click();
    void FileListBox1DblClick();
    void Timer1Timer();
    void MediaPlayer1Notify();
    // The desktop cannot play the song it was given.
    void MediaPlayer1Failed();
    void FormActivate();
    void FormClose(CloseAction& action);

    // Shows the window from the designer's menu: the album windows are disabled and the designer
    // and the palette give way until it closes.
    void ShowFromDesigner();
};

extern TForm37* Form37;
